// Editing the parameter sets of a definition: the editor on its sets, then the TYPO section
// written back into the file.
#include "objects/dialogs/parameter_sets_edit.h"

#include "core/geometry/resource_strings.h"
#include "edapi.h"
#include "objects/definitions/definition_sections.h"
#include "objects/definitions/typo_writer.h"
#include "objects/dialogs/parameter_sets_dialog.h"

namespace trlv {
namespace {

// The sets as the file keeps them: each value by number, type letter, value and text.
ParameterSetList storedSets(const CArrayTipologie& sets) {
  ParameterSetList stored;
  for (const CTipologia& set : sets) {
    ParameterSet kept{set.name, {}};
    for (const CInfoParametri& row : set.parameters) {
      ParameterRecord value;
      value.number = row.number;
      value.typeLetter = static_cast<char>(row.typeLetter);
      value.value = row.value;
      value.text = row.text;
      kept.parameters.push_back(value);
    }
    stored.push_back(std::move(kept));
  }
  return stored;
}

bool readSections(ObjectContext& context, const std::string& name) {
  return loadDefinitionWithVar(context, name, true) && readTypoWithMessage(context);
}

}  // namespace

int editParameterSets(ObjectContext& context) {
  const std::string name = context.definitionFile;
  if (!readSections(context, name)) return 0;
  CDlgTipologie editor;
  editor.objectName = name;
  editor.setupFromContext(context);
  int result = 0;
  {
    ModuleResourceScope resources;
    result = static_cast<int>(editor.DoModal());
  }
  if (result != IDOK) return 0;
  if (!editor.chosenSetName.empty()) context.parameterSetName = editor.chosenSetName;
  const int replaced = replaceTypoSection(*context.lines, buildTypoSection(storedSets(editor.sets)));
  // Only "&Insert object" asks the caller to insert; "&Save" ends with OK as well.
  return replaced == 1 && editor.insertRequested != 0 ? result : 0;
}

}  // namespace trlv
