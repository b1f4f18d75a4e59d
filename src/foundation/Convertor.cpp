/*
 * Works out, from the window and design sizes, the scales and centring offsets that the placing
 * functions read from shared static members, so setVirtualResolution must run before them and
 * again if the window changes.
 */
#include "foundation/Convertor.h"

#include "engine/Node.h"

using namespace engine;

void Convertor::setVirtualResolution(Size window, Size design) {
    m_curSize = window;
    m_virSize = design;
    const float across = window.width / design.width;
    const float up = window.height / design.height;
    // For a 1920 x 1080 window and a 960 x 640 design, across is 2 and up is 1.6875: the cover
    // scale is 2, the fit ratio 1.6875, and the fitted area starts 150 pixels from the left and 0
    // from the bottom.
    m_fScale = std::max(across, up);
    m_fEqualRatio = std::min(across, up);
    m_fEqualOffsetX = (window.width - design.width * m_fEqualRatio) / 2;
    m_fEqualOffsetY = (window.height - design.height * m_fEqualRatio) / 2;
    m_curRect = {Vec2{}, window};
    m_tCenterPt = window.center();
}

void Convertor::posRadio(Vec2& point) {
    posRadio(m_virSize, m_curSize, point);
}

void Convertor::posRadio(Size from, Size to, Vec2& point) {
    point = {to.width * point.x / from.width, to.height * point.y / from.height};
}

void Convertor::nodeRatio(Node* node, Vec2 point, float scale) {
    node->setPosition(point);
    node->setScale(scale * m_fScale);
}

void Convertor::equalRatio(Node* node, Vec2 point, bool setScale, float scale) {
    node->setPosition(point * m_fEqualRatio + Vec2{m_fEqualOffsetX, m_fEqualOffsetY});
    if (setScale) node->setScale(scale * m_fEqualRatio);
}

Vec2 Convertor::mapRatio(Node* node, Vec2 point, Size imageSize) {
    posRadio(point);
    node->setPosition(point);
    // Computes both scales but applies only the vertical one, so the horizontal one must be set
    // afterwards.
    mapRatio1(node, imageSize);
    node->setScaleX(m_fScaleX);
    return point;
}

float Convertor::mapRatio1(Node* node, Size imageSize) {
    // A missing picture has no size.
    m_fScaleX = imageSize.width > 0 ? m_curSize.width / imageSize.width : 1;
    m_fScaleY = imageSize.height > 0 ? m_curSize.height / imageSize.height : 1;
    node->setScaleY(m_fScaleY);
    return m_fScaleY;
}
