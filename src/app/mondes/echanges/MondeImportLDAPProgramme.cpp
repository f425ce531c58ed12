/*
 * Adds to the common import world what the directory dialogs ask for, a waiting window and a
 * multiple choice of object classes, and opens the two directory imports. Both openers refuse
 * without the user's settings and otherwise run their dialog over a world local to the call.
 */
#include "app/mondes/echanges/MondeImportLDAPProgramme.h"

#include "controls/selection/SXSelecStrings.h"
#include "controls/skin/IGestionSkin.h"
#include "core/fichiers/RegistreApplication.h"
#include "exchange/dialogues/ldap/FicheImportLDAPOV.h"
#include "exchange/dialogues/ldap/FicheImportUtilisateurOV.h"
#include "runtime/patience/RoutinesPatience.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QCursor>

namespace orv {

void TMondeImportLDAPProgramme::ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& AAction)
{
    ExecuterAvecPatience2(ATexte, AAction);
}

QStringList TMondeImportLDAPProgramme::ChoisirClasses(const QString& ATitre, const QStringList& AClasses,
                                                      const QStringList& APreselection)
{
    // Each entry pairs a class name with the address of that same string in AClasses. The box
    // hands these addresses back as the selection, so AClasses must stay unchanged until they are
    // read below.
    TChainesObjets chaines;
    TTableauEntiers preselection;
    for (qsizetype i = 0; i < AClasses.size(); ++i) {
        chaines.push_back({AClasses.at(i), &AClasses.at(i)});
        // The preselection is passed as positions in AClasses: with classes A, B, C and a
        // preselection of C and X, it holds 2 alone, X being dropped.
        if (APreselection.contains(AClasses.at(i)))
            preselection.push_back(int32_t(i));
    }
    const IPtr<IGestionSkin> skin = DonnerGestionSkin();
    // The box frees itself at the end of its run.
    auto* boite = FairePossede<TSXSelecStrings>(nullptr, QRect(QCursor::pos(), QSize(1, 1)),
                                                skin ? skin->GetSkinDataParDefaut() : nullptr, ATitre)
                      .release();
    // Stays empty when the box returns nothing. The names are copied here, so the result doesn't
    // depend on AClasses.
    QStringList choix;
    for (const void* o : boite->ExecuterSaisieStrings(&chaines, preselection,
                                                      TOptionsSelec{TypeOptionSelec::cSelecAvecMultiSelection}))
        if (o)
            choix << *static_cast<const QString*>(o);
    return choix;
}

bool OuvrirImportLDAPProgramme(TBaseXiOV& ABase)
{
    TBaseXiOV* base = &ABase;
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
    if (!parametres)
        return false;
    TMondeImportLDAPProgramme monde(*base, *parametres);
    TFicheImportLDAPOV::AfficherModale(monde);
    return true;
}

bool OuvrirImportLDAPUtilisateursProgramme(TBaseXiOV& ABase, std::function<void()> AActualiser)
{
    TBaseXiOV* base = &ABase;
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
    if (!parametres)
        return false;
    TMondeImportLDAPProgramme monde(*base, *parametres);
    // AActualiser is handed over to the dialog; on the refusal above it is dropped without being
    // run.
    TFicheImportUtilisateurOV::AfficherModale(monde, DonnerBaseUtilisateurs(), std::move(AActualiser));
    return true;
}

} // namespace orv
