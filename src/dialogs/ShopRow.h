#pragma once

#include "dialogs/ShopLayer.h"
#include "engine/Engine.h"

struct stBillingInfo;

/// One row of a shop list: the goods, their amount and bonus, the price and the marks.
engine::Placed<engine::Sprite> addShopRow(engine::Node* list, const stBillingInfo& item, CShopLayer::enList shownIn);
