/*
 * Builds the logo, the version line and the hint line, placing each from the window's centre or
 * lower edge with offsets multiplied by the equal ratio, and hands back a placement that the
 * caller can go on adjusting.
 */
#include "lobby/Branding.h"

#include "foundation/Convertor.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/Ui.h"

using namespace engine;

Placed<Sprite> addGameLogo(Node* parent) {
    const float r = Convertor::m_fEqualRatio;
    const float lift = edition.isTeVi() ? 50 * r : 0;
    return addPicture(parent, "bg/gameLogo.png").at(Convertor::m_tCenterPt + Vec2(0, lift)).scale(r);
}

/// Outlined, since plain white type is lost against the bright sea behind it.
Placed<TextLabel> addSmallPrint(Node* parent, std::string_view text, std::string_view fontName, float fontSize) {
    return addText(parent, text, fontName, fontSize).stroke({10, 40, 90}, 2);
}

Placed<TextLabel> addVersionLabel(Node* parent) {
    const float r = Convertor::m_fEqualRatio;
    // Only the margin of 5 follows the ratio here; the type keeps its size, whereas the hint line
    // is scaled as well.
    return addSmallPrint(parent, "ver" + CGlobal::m_sConfigParams[2], "Arial", 22).anchor(0, 0).at(5 * r, 5 * r);
}

Placed<TextLabel> addHintLabel(Node* parent) {
    const float r = Convertor::m_fEqualRatio;
    return addSmallPrint(parent, localText("LOAD_1"), "Arial", 16).at(Convertor::m_tCenterPt.x, 20 * r).scale(r);
}
