#pragma once
// Sends the warnings of the settings store, of the translation and of the option files
// ("orv.reglages", "orv.traduction", "orv.options") to the event journal as well, so that a
// user's damaged settings or language file leaves a trace he can show. The messages still go to
// the handler installed before (the terminal). One guard at a time, made by the application
// object for its run.
//
//   TRenvoiAvertissementsJournal renvoi;   // until it goes

#include <QStringList>

namespace orv {

class TRenvoiAvertissementsJournal
{
public:
    TRenvoiAvertissementsJournal();
    ~TRenvoiAvertissementsJournal();
    TRenvoiAvertissementsJournal(const TRenvoiAvertissementsJournal&) = delete;
    TRenvoiAvertissementsJournal& operator=(const TRenvoiAvertissementsJournal&) = delete;

    static const QStringList& Categories();

private:
    bool FProprietaire = false;
};

} // namespace orv
