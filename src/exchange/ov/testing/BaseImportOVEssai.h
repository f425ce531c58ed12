#pragma once
// For tests and benches: the timetable base an import kind runs over, built in the test. It is
// the empty test base of business/testing (the open base of rank 0, with its initial articles
// and the process-wide state reset around it), with journalled transactions and the real
// services over its own service list: resources of every genre, partitions and sites, the
// reference lists, subjects and families, calendars, cursus and modules, weightings and course
// typologies, every right granted. The students' service is the recording stand-in of
// services/testing. The look-ups' context (Contexte) marks what they create in Extraction.
//
//   test::TBaseImportOVEssai b;
//   const TypeReponseRecherche s = TrouverOuCreerSalle(b.Contexte(), QStringLiteral("101"), QString());
//   EXPECT_EQ(b.Extraction.Ressources, std::vector<uint32_t>{s.Numero});
//   test::EnregistrerService<IServicePays>(b.Liste, fauxService);     // a stand-in in its place
//
// Threads: one thread, the test's.
//
// `exchange/ov/testing` is the test base with the real services.

#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/IPtr.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

namespace test {

class TBaseTransEssai;

// Keeps what the look-ups put into the user's extraction, in order.
class TExtractionImportEssai : public IExtractionImport
{
public:
    void MarquerRessourceExtraite(uint32_t ANumero) override { Ressources.push_back(ANumero); }
    void MarquerMatiereExtraite(uint32_t ANumero) override { Matieres.push_back(ANumero); }
    void MarquerCursusExtrait(uint32_t ANumero) override { Cursus.push_back(ANumero); }
    void MarquerModuleExtrait(uint32_t ANumero) override { Modules.push_back(ANumero); }

    std::vector<uint32_t> Ressources;
    std::vector<uint32_t> Matieres;
    std::vector<uint32_t> Cursus;
    std::vector<uint32_t> Modules;
};

class TBaseImportOVEssai
{
public:
    TBaseImportOVEssai();
    ~TBaseImportOVEssai();
    TBaseImportOVEssai(const TBaseImportOVEssai&) = delete;
    TBaseImportOVEssai& operator=(const TBaseImportOVEssai&) = delete;

    // The context of the look-ups over this base, its extraction and Parametres.
    TContexteRechercheImport Contexte() { return {*Base, &Extraction, Parametres}; }

    TBaseEssaiVide Vide;
    TBaseXiOV* Base = nullptr;
    IPtr<TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    TExtractionImportEssai Extraction;
    TParametresRechercheImport Parametres{25, 30};
};

} // namespace test

} // namespace orv
