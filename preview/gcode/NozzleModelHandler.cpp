/*
 * Subtracts a replaced layer's points from the running total before adding the new layer's; the
 * layer passed must not be null.
 */
#include "preview/gcode/NozzleModelHandler.h"

void NozzleModelHandler::setLayer(int index, std::unique_ptr<StripLayer> layer)
{
    std::unique_ptr<StripLayer> &slot = m_layers[index];
    if (slot)
        m_totalPointCount -= slot->pointTotal();
    m_totalPointCount += layer->pointTotal();
    slot = std::move(layer);
}

void NozzleModelHandler::clear()
{
    m_layers.clear();
    m_totalPointCount = 0;
}
