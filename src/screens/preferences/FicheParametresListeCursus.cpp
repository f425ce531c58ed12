/*
 * Builds the preference page of the cursus and modules out of two groups that differ only in their
 * texts and in the resource category given to their chooser. A local table drives one loop, so
 * both groups are wired the same way. The page itself holds no setting: each chooser frame is made
 * over the shared display settings.
 */
#include "screens/preferences/FicheParametresListeCursus.h"

#include "platform/rtl/Possede.h"
#include "screens/preferences/FrameChoixChampsAffichageCodeNom.h"

#include <memory>

namespace orv {

TFicheParametresListeCursus::TFicheParametresListeCursus(QWidget* AProprietaire, const TContextePreferencesListes& AContexte)
    : TPageParametresListe(AProprietaire, AContexte, QString())
{
    setObjectName(QString::fromLatin1(NomClasse));
    AjouterTitre("PanelTitre", u"EcrParametresListesPreferencesModules", QStringLiteral("Préférences des modules et cursus"));
    const struct
    {
        const char* Nom;
        const char16_t* Cle;
        const char* Defaut;
        TypeCategorieRessource Categorie;
    } groupes[] = {{"grpChoixAffichageCursus", u"EcrParametresListeCursusAffichageCursusTitre", "Affichage des cursus",
                    TypeCategorieRessource::CR_Cursus},
                   {"grpChoixAffichageModules", u"EcrParametresListeCursusAffichageModuleTitre", "Affichage des modules",
                    TypeCategorieRessource::CR_Modules}};
    for (const auto& g : groupes) {
        QVBoxLayout* groupe = AjouterGroupe(g.Nom, g.Cle, QString::fromUtf8(g.Defaut));
        // Copied out of the table row so that the lambda holds the value itself; the table is
        // local and is gone once the constructor returns.
        const TypeCategorieRessource categorie = g.Categorie;
        AjouterChoix(groupe, false, [this, categorie](TypeGenreAffichage AGenre) -> TSXSkinFrame* {
            // The frame receives this page as its parent, and release() gives the callback the
            // plain pointer it has to return.
            return FairePossede<TFrameChoixChampsAffichageCodeNom>(this, *F.Affichage, AGenre, categorie).release();
        });
    }
    Terminer();
}

} // namespace orv
