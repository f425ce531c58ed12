#include "users/base/InterventionsBaseUtilisateurs.h"

#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/DroitsFonctionnels.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"

namespace orv {

void TInterventionsBaseUtilisateursOV::AdapterDroitsGroupeLu(const TypeVersion& AVersionLue,
                                                            const TypeGroupeUtilisateurs& AGroupe,
                                                            std::vector<uint8_t>& ADroits)
{
    using G = TypeGenreAutorisation;
    TypeEnsembleDroits e = TableauEnEnsembleDroits(ADroits);
    const G genre = AGroupe.Autorisations;
    if (AVersionLue.NoVersion == 1) {
        const uint32_t t = AVersionLue.NoSousRelease;
        if (t == 1) {
            AjouterDroit(e, 5);
        } else if (t >= 5 && t <= 7) {
            if (genre == G::GA_Admin) {
                for (int b : {34, 35, 55, 56, 57, 58, 59})
                    AjouterDroit(e, b);
            } else if (genre == G::GA_Modif) {
                if (ContientDroit(e, 29))
                    AjouterDroit(e, 55);
                for (int b : {35, 56, 57, 58, 59})
                    AjouterDroit(e, b);
                RetirerDroit(e, 34);
            } else {
                AjouterDroit(e, 55);
                for (int b : {56, 57, 58, 59})
                    RetirerDroit(e, b);
            }
        } else if (t == 8) {
            if (genre == G::GA_Admin || genre == G::GA_Modif)
                AjouterDroit(e, 60);
            else
                RetirerDroit(e, 60);
        }
        AjouterDroit(e, 61);
    } else if (AVersionLue.NoVersion == 3 && AVersionLue.NoSousRelease == 0 && genre == G::GA_Modif) {
        if (ContientDroit(e, 62)) {
            AjouterDroit(e, 36);
            RetirerDroit(e, 62);
        }
        if (ContientDroit(e, 63)) {
            AjouterDroit(e, 37);
            RetirerDroit(e, 63);
        }
        if (ContientDroit(e, 37))
            RetirerDroit(e, 37);
        else
            AjouterDroit(e, 37);
    } else {
        return;
    }
    ADroits = EnsembleDroitsEnTableau(e);
}

void TInterventionsBaseUtilisateursOV::AdapterProfilServeurLu(const TypeVersion& AVersionLue, TypeProfilServeur& AProfil)
{
    if (FBase && FBase->Mode() == TypeModeBaseUtilisateur::modeMono && AVersionLue.NoVersion == 1 &&
        AProfil.Nom == QStringLiteral("Bidon"))
        AProfil.Nom = QStringLiteral("MonoProfil");
}

} // namespace orv
