#pragma once
// The single-workstation edition's base-file manager: a base of an older version is saved under
// a new name right after it is read (never written back over its own file), the current screen
// writes what it edits before a save, the automatic exports run at each save, the recent-bases
// menus follow every load, and the time grid of a new base is asked in its dialog.

#include "app/fichiers/GestionnaireFichier.h"

namespace orv {

class TGestionnaireFichierRiredivod : public TGestionnaireFichier
{
public:
    using TGestionnaireFichier::TGestionnaireFichier;

    // The program's write version against which a read file is judged (the base's by default).
    void SetVersionEcriture(const TypeVersion& AVersion) { FVersionEcriture = AVersion; FVersionEcritureDonnee = true; }

protected:
    void TerminerLecture(bool AAvecNettoyage) override;
    void PreparerEnregistrementSous() override;
    void PreparerEnregistrement() override;
    void TerminerEnregistrement() override;

private:
    TypeVersion FVersionEcriture;
    bool FVersionEcritureDonnee = false;
};

} // namespace orv
