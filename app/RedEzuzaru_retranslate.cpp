// Retranslation of the form on a language change.

#include "app/RedEzuzaru.h"

#include "app/ComboSelectionGuard.h"

// retranslateUi sets the current text of several combo boxes again, which
// would throw the user's choices away; the guard puts them back silently.
void RedEzuzaru::retranslateKeepingSelections()
{
    ComboSelectionGuard keepSelections(this);
    retranslateUi(this);
}
