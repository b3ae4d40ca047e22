#pragma once

#include <QStringList>

// Texts in the order people count them: "2.jpg" before "10.jpg", by the collation of the default
// locale (English where the default is the C locale, whose collation has no numeric mode).
namespace NaturalOrder {

void sort(QStringList &texts);

} // namespace NaturalOrder
