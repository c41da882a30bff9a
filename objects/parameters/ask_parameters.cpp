// The loop around the parameter dialog.
#include "objects/parameters/ask_parameters.h"

#include "core/geometry/resource_strings.h"
#include "objects/dialogs/parameter_dialog.h"
#include "objects/parameters/parameter_prompts.h"

namespace trlv {

// Runs the parameter dialog in a loop around one dialog object, with the context as the store
// between showings: it fills the dialog, takes the edited values back, then either returns a code
// or fetches values from the drawing and goes round again.
int askParameters(bool insertVariant, ObjectContext& context) {
  CDlgParObj dialog;
  dialog.firstRow = 0;
  dialog.setInsertMode(insertVariant);
  int focusRow = 0;
  for (;;) {
    dialog.setupFromContext(context, focusRow);
    dialog.objectName = context.definitionFile;
    INT_PTR ended = IDCANCEL;
    {
      // The inner block ends this scope as soon as the dialog closes, before any command-line
      // prompt runs.
      ModuleResourceScope resources;
      ended = dialog.DoModal();
    }
    if (ended != IDOK) return -1;
    const int choice = dialog.getChoice();
    if (choice == CDlgParObj::kNoChoice) return -1;
    // Done before the switch, so values already typed survive the next setupFromContext.
    dialog.applyToContext(context);
    switch (choice) {
      case CDlgParObj::kChoseOk:
        return 0;
      case CDlgParObj::kChoseSelect:
        return kAskedSelect;
      case CDlgParObj::kChoseAll:
        return kAskedAll;
      case CDlgParObj::kChoseApply:
        return kAskedApply;
      case CDlgParObj::kChoseFromDrawing:
        if (askParameterAtPromptByNumber(dialog.focusedParameter(focusRow), context)) {
          context.parameterSetName = kLastInsertParameters;
        }
        break;
      default:  // From object: a cancelled pick shows the dialog again as it was
        // Called for focusRow alone, so that the dialog reopens on the same row.
        dialog.focusedParameter(focusRow);
        (void)copyValuesFromPickedObject(context);
        break;
    }
  }
}

}  // namespace trlv
