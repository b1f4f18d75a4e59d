/*
 * Looks up the shown column of the text table by id. An id without a row is noted as missing and
 * gives an empty string, so a message box still opens, only blank.
 */
#include "foundation/GameText.h"

#include "engine/Engine.h"
#include "foundation/FileManager.h"

std::string gameText(enGameText id) {
    const auto& texts = CFileManager::getSingleton().m_mapGameText;
    if (const auto found = texts.find(id); found != texts.end()) return found->second.chinese;
    engine::noteMissing(engine::format("game text %d", id));
    return {};
}

void showGameMessage(enGameText message, enGameText title) {
    engine::showMessageBox(gameText(message), gameText(title));
}
