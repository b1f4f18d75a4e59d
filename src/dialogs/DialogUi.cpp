/*
 * Builds widgets and price text for the boards, choosing button art and the side of the currency
 * sign by edition at each call.
 */
#include "dialogs/DialogUi.h"

#include "foundation/Edition.h"

using namespace engine;

Placed<CUIButton> addRectButton(Node* menu, std::string_view name, MenuItem::Handler handler) {
    return add(menu,
               CUIButton::create(picture("ui_rectbtn.png"), picture("ui_rectbtn1.png"), name, std::move(handler)));
}

Placed<CUIButton> addOkButton(Node* menu, std::string_view name, MenuItem::Handler handler) {
    // Only the chosen branch runs, so the handler is moved once.
    return edition.isTeVi() ? addButton(menu, "OkButton.png", name, std::move(handler))
                            : addRectButton(menu, name, std::move(handler));
}

Placed<TextLabel> addMessage(Node* board, std::string_view text, std::string_view fontName, float fontSize) {
    constexpr float kWidth = 400;
    return addText(board, text, fontName, fontSize).wrap(kWidth).color(kYellow).at(5, -10);
}

Placed<Sprite> addPrizeCaption(Node* board, float y) {
    return addSprite(board, "ui_get.png").anchor(0, 0.5f).at(-170, y);
}

std::string withCurrency(std::string_view amount) {
    // An amount of "5" becomes "Y5" for kTeResEn and "5Y" elsewhere; pass it without a sign.
    return format(edition.is(Edition::kTeResEn) ? "Y%s" : "%sY", amount);
}
