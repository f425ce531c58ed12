/*
 * Adds a password question to the common import world and opens the SQL import dialog over it,
 * provided the base has a connected user's settings.
 */
#include "app/mondes/echanges/MondeImportSQLProgramme.h"

#include "core/fichiers/RegistreApplication.h"
#include "exchange/dialogues/sql/FicheImportSQLOV.h"
#include "exchange/dialogues/sql/FicheMotDePasseSQL.h"
#include "exchange/dialogues/sql/Module.h"
#include "exchange/sql/Module.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QApplication>

namespace orv {

bool TMondeImportSQLProgramme::DemanderMotDePasse(const QString& AUtilisateur, QString& AMotDePasse)
{
    TFicheMotDePasseSQL boite(AUtilisateur, QApplication::activeWindow());
    if (!boite.Executer())
        return false;
    // Written on acceptance alone: after a cancel the caller's string is unchanged and the false
    // result is what tells it so.
    AMotDePasse = boite.MotDePasse();
    return true;
}

bool OuvrirImportSQLProgramme(TBaseXiOV& ABase)
{
    TBaseXiOV* base = &ABase;
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
    if (!parametres)
        return false;
    // Their texts declared on first use, so that the current language replaces them.
    InitialiserModule_exchange_sql();
    // Both modules come before the dialog is built, since its texts must be declared by then.
    InitialiserModule_exchange_dialogues_sql();
    TMondeImportSQLProgramme monde(*base, *parametres);
    TFicheImportSQLOV::AfficherModale(monde);
    return true;
}

} // namespace orv
