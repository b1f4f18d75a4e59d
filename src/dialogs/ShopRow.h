#pragma once

#include "engine/Engine.h"

struct stBillingInfo;

/// One row of a shop list: the goods, their amount and bonus, the price and the marks.
engine::Placed<engine::Sprite> addShopRow(engine::Node* list, const stBillingInfo& item, bool inCoinList);
