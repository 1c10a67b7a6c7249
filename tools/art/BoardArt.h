#pragma once
// The empty blackboards that labels write on: a dark green board in a
// wooden frame, with chalk and a sponge on its ledge.
#include <QImage>
#include <QSize>

namespace artgen {

QImage drawBlackboard(QSize pixels);

} // namespace artgen
