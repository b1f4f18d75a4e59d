#pragma once

#include <string>
#include <variant>
#include <vector>

#include "foundation/EncryptValue.h"

class CDataMgr;
struct stPlayerData;

/// One element of the save file and the field that holds its value.
struct SaveKey {
    /// Written into a new file, and never touched again.
    struct NewFileOnly {};
    /// Written with its first value every time, and never read.
    struct Constant {};

    const char* name;
    std::variant<NewFileOnly, Constant, int*, bool*, double*, std::string*, CEncryptValue<int>*> field;
    std::string firstValue = "0";
};

/// The keys of AppInfo and of PlayerInfo, in the file's order.
std::vector<SaveKey> appKeys(CDataMgr& data);
std::vector<SaveKey> playerKeys(stPlayerData& player);
