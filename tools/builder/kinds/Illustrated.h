#pragma once

#include "kinds/PictureTable.h"

// The JSON sources that name pictures as "@source:id".
namespace builder {

/// armatures/X.json becomes X.ExportJson, with the sheet X0.plist for pictures that are in no other.
void planArmatures(Plan& plan, Gallery& gallery, const PictureTable& table);

/// layouts/X.json becomes X.json, with a file under art/ for each picture that has no row in the table.
void planLayouts(Plan& plan, Gallery& gallery, const PictureTable& table);

}  // namespace builder
