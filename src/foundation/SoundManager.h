#pragma once

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "foundation/SoundId.h"

struct stSoundInfo;

/// An effect's file and the playing instance that stopEffect ends.
struct ADR_INFO {
    unsigned m_nHandle = 0;  // the instance started last
    std::string m_sPath;
};

/// Plays the resource list's music and effects by id; unknown ids are ignored. Lives to the end of the process.
class CSoundManager {
public:
    static CSoundManager& getSingleton();

    void loadSound(const stSoundInfo& row);
    /// Preloads m_vecPreload on a thread of its own. Nothing adds to the list once loading has begun.
    void startLoadingThread();
    /// Ends that thread. Must come before the audio engine's end.
    void stopLoadingThread();

    // An id is an enSoundId, or lies in one of its ranges.
    void playEffect(int id, bool loop = false);
    void stopEffect(int id);
    void playMusic(int id, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void pauseAllSound();
    void resumeAllSound();
    /// Effect i of m_vecPreload; other values do nothing.
    void preload(int i);
    /// While sound is off, effects are refused and the music plays on unheard.
    void closeSound(bool off);

    bool m_bClose = false;
    int m_nCurMusic = 0;
    std::vector<std::string> m_vecPreload;

private:
    void ThreadLoadSound(const std::stop_token& stop);

    std::map<int, ADR_INFO> m_mapSound;
    std::jthread m_preloader;
};
