#pragma once
// For the program tests that load language modules of their own: the translation layer put
// back to no language module and no dictionary, while the program module keeps the resource
// strings its libraries declared. Those are declared once a process, by the module
// initialisers; dropping them (as a bare reset of the process's modules does) leaves every
// later start of the program without its resource strings ("Installation incorrecte").
//
//   test::ReinitialiserLangueProgrammeEssai();   // before the run, and after it
//
// The program can also run on its own French module (the module the build writes, named by
// ORV_DOSSIER_MODULE_FRANCAIS), for tests whose screens show words of the module:
//
//   ASSERT_TRUE(test::ChargerFrancaisEssai(programme.Environnement));
//
// Threads: the user-interface thread only.

#include "app/demarrage/EnvironnementDemarrage.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "runtime/traduction/ResourceString.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

namespace orv::test {

inline void ReinitialiserLangueProgrammeEssai()
{
    // Every declaration seen so far, kept across the resets.
    static QList<const TResourceString*> declarees;
    static QHash<int32_t, QString> numerotees;
    if (const TModuleProcessus* programme = TModulesProcessus::Module(TModulesProcessus::ModuleProgramme())) {
        for (const TResourceString* c : programme->ResourceStrings)
            if (!declarees.contains(c))
                declarees.append(c);
        numerotees.insert(programme->TableChaines);
    }
    TChangementDeLangue::Reinitialiser();
    TDictionnaire::Reinitialiser();
    TModulesProcessus::Reinitialiser();
    if (TModuleProcessus* programme = TModulesProcessus::Module(TModulesProcessus::ModuleProgramme())) {
        programme->ResourceStrings = declarees;
        programme->TableChaines = numerotees;
    }
}

// The program started by that environment loads its French module (labels of the dialogs, tags of
// the grids' titles, names of the days); false when the build names no module.
inline bool ChargerFrancaisEssai(TEnvironnementDemarrage& AEnvironnement)
{
    const QString module = qEnvironmentVariable("ORV_DOSSIER_MODULE_FRANCAIS");
    if (module.isEmpty())
        return false;
    TChangementDeLangue::DefinirDossierProgramme(module);
    AEnvironnement.ChargerLangue = [] {
        (void)TChangementDeLangue::ChargerModuleDeRessources(std::optional<QLocale>(QLocale(QLocale::French)));
    };
    return true;
}

} // namespace orv::test
