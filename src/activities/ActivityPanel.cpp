/*
 * Opens and closes the shaded layer an activity's dialog is built into, and holds the helpers such
 * dialogs share for boards, menus, dates and texts. openPanel has to run before addBoard, because
 * the board goes into the layer it creates. The date helpers find the activity's entry first and
 * turn its start and end texts into calendar fields.
 */
#include "activities/ActivityPanel.h"

#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/SmallTools.h"
#include "play/SceneManager.h"

using namespace engine;

Node* ActivityPanel::openPanel() {
    // Opening twice replaces the old content instead of stacking a second layer over it.
    closePanel();
    m_bShow = true;
    addTouchDispatcher();
    m_pContent = addColorLayer(this, kPanelShade);
    return m_pContent;
}

void ActivityPanel::closePanel() {
    m_bShow = false;
    delTouchDispatcher();
    // The member is emptied before the node is removed, and a panel without content skips the
    // removal.
    if (Node* content = std::exchange(m_pContent, nullptr)) content->removeFromParent();
}

Placed<Node> ActivityPanel::addBoard() {
    return addNode(m_pContent).at(Convertor::m_tCenterPt).scale(Convertor::m_fEqualRatio);
}

Placed<Menu> ActivityPanel::addPanelMenu(Node* parent) {
    m_pTouchTarget = m_pMenu = addMenu(parent);
    return place(m_pMenu);
}

Halves addWideBoard(Node* parent) {
    return addHalves(parent, edition.isMo() ? "spr/shopDialog.spr" : "spr/rank.spr");
}

const stActivityInfo* findActivity(enActivityType type) {
    const int index = CSceneManager::getSingletonPtr()->setActivityIndex(type);
    return index < 0 ? nullptr : &CDataMgr::instance().m_stActivityInfo[index];
}

CalendarDate CalendarDate::fromText(std::string_view text) {
    const int date = CGlobal::dateFromText(text);
    // The number packs the date in decimal: 20240315 gives 2024, then 202403 % 100 = 3, then 15.
    return {date / 10000, date / 100 % 100, date % 100};
}

std::string activityPeriodText(enActivityType type) {
    const stActivityInfo* activity = findActivity(type);
    if (!activity) return {};
    const auto start = CalendarDate::fromText(activity->strStartTime);
    const auto end = CalendarDate::fromText(activity->strEndTime);
    return format(localText("ActCoronaTime"), start.year, start.month, start.day, end.year, end.month, end.day);
}

std::string twoLines(std::string_view text) {
    const auto pieces = SmallTools::split(text, '|');
    // "a|b|c" gives a above b and drops c; a text without a bar comes back whole.
    return pieces.size() < 2 ? pieces.front() : pieces[0] + '\n' + pieces[1];
}
