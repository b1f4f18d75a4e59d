#pragma once

#include <string>

#include "foundation/ActivityInfo.h"
#include "foundation/NoTouchLayer.h"
#include "foundation/Ui.h"

/// The base of the activities' dialogs that stay in the scene, empty, while they are closed. Opening dims the screen,
/// takes the touches and gives the dialog a node to build into; closing drops that node with all that runs on it.
class ActivityPanel : public CNoTouchLayer {
public:
    bool isOpen() const { return m_bShow; }

protected:
    /// Returns the node to build into, which is as large as the window.
    engine::Node* openPanel();
    void closePanel();

    /// A node at the window's centre, scaled to fit.
    engine::Placed<engine::Node> addBoard();
    /// The menu that gets the dialog's touches.
    engine::Placed<engine::Menu> addPanelMenu(engine::Node* parent);

    engine::Weak<engine::Node> m_pContent;
    engine::Weak<engine::Menu> m_pMenu;
};

/// The darkness behind an activity's dialog.
inline constexpr engine::Color kPanelShade = engine::shade(200);

/// Sets a coloured text off from the board behind it.
inline constexpr engine::Color kTextOutline{30, 20, 50};

/// The two halves of the widest board, in the edition's look.
Halves addWideBoard(engine::Node* parent);

/// The running activity of a type; null when there is none.
const stActivityInfo* findActivity(enActivityType type);

/// A day of the server's calendar, as the activity table writes it.
struct CalendarDate {
    /// Reads a text that begins with YYYY-MM-DD; missing fields read 0.
    static CalendarDate fromText(std::string_view text);

    int year;
    int month;
    int day;
};

/// From when to when an activity runs, in words; empty when it does not run.
std::string activityPeriodText(enActivityType type);

/// The first two of a text's pieces between "|", one above the other.
std::string twoLines(std::string_view text);
