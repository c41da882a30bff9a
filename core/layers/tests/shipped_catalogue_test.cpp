// The catalogues shipped on the support path hold a row for every layer key the program asks
// for, with colours, linetypes and lineweights a layer can take.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/layers/layer_catalogue.h"

namespace trlv {
namespace {

// Every key the program asks the catalogue for by name, the derived slab, girder and profile
// keys included ("3D" + prefix + "_S", "_T", "_B", "2D" + prefix).
const char* const kProgramKeys[] = {
    "2DWALLS", "2DWALLL", "2DCONTOUR", "2DFUNL", "3DWALLS", "3DWALLS_H",
    "2DDOORS", "2DWINDOWS_W", "2DWINDOWS_S", "2DOPENINGS_W", "3DDOORS", "3DDOORS_G",
    "3DWINDOWS", "3DWINDOWS_G", "3DOPENINGS", "3DOPENINGS_G", "3DOPENINGS_W",
    "FLOORSLAB", "2DFLOORSLAB", "3DFLOORSLAB", "3DFLOORSLAB_S", "3DFLOORSLAB_T", "3DFLOORSLAB_B",
    "ROOFSLAB", "2DROOFSLAB", "3DROOFSLAB", "3DROOFSLAB_S", "3DROOFSLAB_T", "3DROOFSLAB_B",
    "3DROOF", "3DEAVES", "2DEAVES", "GIRDER", "2DGIRDER", "3DGIRDER", "3DGIRDER_S", "3DGIRDER_T",
    "3DGIRDER_B", "3DVAULT", "3DSWALK", "2DSWALK", "PARAPETS", "3DRAILINGS_PR", "2DRAILINGS_PR",
    "STAIRS", "2DSTAIRS", "2DSTAIRS_CUT", "2DSTAIRS_PL", "2DSTAIRS_AC", "3DSTAIRS", "3DSTAIRS_TR",
    "3DSTAIRS_RI", "3DSTAIRS_HR", "3DSTAIRS_RL", "2DROOMDATA", "2DABCDATA", "ROOMTRIANGLE",
    "2DROOMTRIANGLE", "2DROOMTRIANGLE_COD", "2DROOMTRIANGLE_VAL", "STRAT_BLOCK", "2DDIM_P",
    "2DDIM_R", "2DELEV_DIM", "HATCH3D", "HATCHFLOOR", "TRLVSECTION", "TRLVSECTION_SEC",
    "TRLVSECTION_BRK", "TRLVSECTION_H", "PERSP_SEC", "2DSHADE_H", "2DSHADE_L", "TRLVPDTM",
    "TRLVCDTM", "TRLVDDTM", "3DDTMODEL", "3DDTMODEL_S", "3DDTMODEL_B", "2DOSOPEN_CS",
    "2DOSOPEN_PS", "2DOSOPEN_OS", "2DOSLINE_CS", "2DOSLINE_PS", "2DOSLINE_OS", "2DOSHATCH_CS",
    "2DOSHATCH_PS", "HELPLINES", "2DMESH", "ONLYHOLE", "TRLV_FIXEDP_X",
};

// Matched with case, so a row that says "Dashed" or "CONTINUOUS" fails.
const std::set<std::string> kShippedLinetypes = {"Continuous", "DASHED", "HIDDEN", "CENTER",
                                                 "DASHDOT", "DOT", "PHANTOM"};
// The host's fixed lineweights in hundredths of a millimetre, so 13 is 0.13 mm; -3 is its default
// weight. ByLayer (-1) and ByBlock (-2) are left out, since a layer has to carry a weight of its
// own.
const std::set<int> kLineweights = {-3, 0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,
                                    50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

// Both files go through the same checks, each in a fresh catalogue so that rows of the first
// cannot stand in for rows missing from the second. The traces put the file and key into a failure
// message.
TEST(ShippedCatalogue, EveryProgramKeyHasAUsableRow) {
  for (const char* file : {kLayerCatalogueFile, kObjectLayerCatalogueFile}) {
    SCOPED_TRACE(file);
    PXR_LAYERC catalogue;
    // A file that does not load ends the test, so the second file is then not looked at.
    ASSERT_TRUE(catalogue.load(file));
    for (const char* key : kProgramKeys) {
      SCOPED_TRACE(key);
      const PX_LAYERC* row = catalogue.findKey(key);
      // An ASSERT because the lines below read through the pointer; the first missing key ends the
      // test. The checks after it are EXPECTs, so one bad row reports everything wrong with it.
      ASSERT_NE(row, nullptr);
      EXPECT_FALSE(row->group.empty());
      EXPECT_FALSE(row->layer.empty());
      // Colour indexes 1 to 255 are real colours; 0 (ByBlock) and 256 (ByLayer) fail.
      EXPECT_GE(row->colour, 1);
      EXPECT_LE(row->colour, 255);
      EXPECT_FALSE(row->description.empty());
      EXPECT_EQ(kShippedLinetypes.count(row->linetype), 1u);
      EXPECT_EQ(kLineweights.count(row->lineweight), 1u);
    }
    // The loop accepts whatever layer name is not empty; this key must also map to a layer spelled
    // exactly like itself.
    const PX_LAYERC* marker = catalogue.findKey("TRLV_FIXEDP_X");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->layer, "TRLV_FIXEDP_X");
  }
}

TEST(ShippedCatalogue, KeysAreUnique) {
  PXR_LAYERC catalogue;
  ASSERT_TRUE(catalogue.load(kLayerCatalogueFile));
  std::set<std::string> keys;
  for (const PX_LAYERC& row : catalogue.rows()) {
    // Header rows stay out of the set, so a key repeated on one is no duplicate.
    if (row.isHeader()) continue;
    SCOPED_TRACE(row.key);
    // The second member is false when the key was already in the set. Keys are compared with case:
    // "2DWALLS" and "2dwalls" count as two.
    EXPECT_TRUE(keys.insert(row.key).second);
  }
}

}  // namespace
}  // namespace trlv
