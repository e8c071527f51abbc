// Registers the lazy icon engine with Qt's plugin loader when the program
// starts.
#include <QtPlugin>

Q_IMPORT_PLUGIN(LazyIconEnginePlugin)
