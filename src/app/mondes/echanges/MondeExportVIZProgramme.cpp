/*
 * Answers the vIZ export dialog from the open base and the connected user's settings, and opens
 * that dialog. OuvrirExportVIZProgramme looks up the settings, builds the world as a local and
 * passes it to the dialog, which calls back into it for the weeks, the classes, the folder and the
 * progress box. The world holds references, so the base and the settings must stay alive until the
 * dialog call returns.
 */
#include "app/mondes/echanges/MondeExportVIZProgramme.h"

#include "app/mondes/echanges/ProgressionEchanges.h"
#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "controls/composants/DialogueFichiers.h"
#include "domain/ressources/Ressource.h"
#include "exchange/viz/ExportSauvegaredeFormat_eStarSA.h"
#include "exchange/viz/FicheExport_eStarSA.h"
#include "exchange/viz/Module.h"
#include "printing/communs/ListeImp.h"
#include "runtime/application/Progression.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QApplication>

#include <algorithm>

namespace orv {

TMondeExportVIZProgramme::TMondeExportVIZProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres)
{
}

TypeDomaine TMondeExportVIZProgramme::SemainesAffichees()
{
    return FParametres.DomaineAffichage();
}

// Keeps the order of the promotions list and names a class once, even if several rows carry it. If
// the list gives class 12, part 40, class 7 and class 12 again, the result is 12, 7; with impTout
// and a base holding 7, 9 and 12, class 9 is added at the end.
std::vector<uint32_t> TMondeExportVIZProgramme::Classes(TypeChoixDonneesImp AChoix)
{
    TListesImpressionProgramme listes(FBase, FParametres, nullptr);
    std::vector<uint32_t> classes;
    // The promotions list also names the classes' parts: the export adds them to their class.
    for (const uint32_t r :
         TListeImp(listes).ConstruireListeDePromotion(AChoix, TypeTriPourListeImpression::trimpAffichage, false, false))
        if (FBase.XiRessource()->GenreRessourceNumero(r) == TypeGenreRessource::Classe &&
            std::find(classes.begin(), classes.end(), r) == classes.end())
            classes.push_back(r);
    // All classes are those of the base: a class the promotions list shows no row for comes after
    // those it shows.
    if (AChoix == TypeChoixDonneesImp::impTout)
        for (const uint32_t r : FBase.XiRessource()->NumerosArticlesDeGenre(TypeGenreRessource::Classe, false, false))
            if (std::find(classes.begin(), classes.end(), r) == classes.end())
                classes.push_back(r);
    return classes;
}

bool TMondeExportVIZProgramme::ChoisirRepertoire(QString& ADossier, const QString& ATitre, const QString& ABouton)
{
    // The box works on a copy, so a cancelled choice leaves ADossier as the caller gave it.
    QString choisi = ADossier;
    if (!TSXDialogueFichiers::ChoisirRepertoire(choisi, ATitre, ABouton, QApplication::activeWindow(), false))
        return false;
    ADossier = choisi;
    return true;
}

void TMondeExportVIZProgramme::AvecProgression(const QString& ATitre, const std::function<void(IProgression*)>& ATravail)
{
    AvecProgressionEchange(ATitre, ATravail);
}

QString TMondeExportVIZProgramme::RepertoireDocuments()
{
    return TExportSauvegaredeFormat_eStarSA::RepertoireDocuments();
}

bool OuvrirExportVIZProgramme(TBaseXiOV& ABase)
{
    TBaseXiOV* base = &ABase;
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
    if (!parametres)
        return false;
    InitialiserModule_exchange_viz();
    TMondeExportVIZProgramme monde(*base, *parametres);
    AfficherExport_eStarSA(monde, QApplication::activeWindow());
    // True means that the dialog was shown, not that an export was made.
    return true;
}

} // namespace orv
