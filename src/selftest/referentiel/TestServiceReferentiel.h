#pragma once
// TTestServiceReferentiel: the pattern every service test of the reference data, students,
// attached documents and letters follows, written once on the entity-creation base:
//
// - a creation: the guard "Création simple impossible" (any exception, a failed check included,
//   gives that text alone), then the duplicate, which the service must refuse ("Doublon non
//   déclenché" when the call returns);
// - a modification, a deletion, a removal…: everything in the guard of its prefix ("Problème sur
//   test modification : " and the message of what it caught), the uniqueness of a value checked
//   by the same refusal ("Problème d'unicité");
// - a file sent to a service and fetched back: a picture drawn for the test, compared by size
//   and SHA-256 digest.
//
//   void TesterModifierNom()
//   {
//       Garde(M::GardeModification, [&] {
//           const uint32_t c = CreerCivilite();
//           Service()->ModifierNom(c, nom);
//           Check(Lu(c).Nom == nom, M::ModificationImpossible);
//           DoitRefuser(M::ProblemeUnicite, [&] { Service()->ModifierNom(CreerCivilite(), nom); });
//       });
//   }
//
// Threads: the user-interface thread only.
//
// `selftest/referentiel` holds the per-entity suites on `TTestServiceOV`, one class per service
// (calendars to course types, cursus and programmes), in the registry's order, with the description
// of each covered interface (`DescripteursServicesReferentiel`); `selftest/cours` the absence and
// course suites (`DescripteursServicesCours`). The registry `TTestsServices`
// (`selftest/services/registres`) holds the 27 classes in their fixed order, each added through
// `TTestService::AjouterSuite` (the class's own `Suite()` when it has child suites) with the
// operations its tests leave uncovered; asked for them, it saves the list as a temporary "TU" file
// (Windows-1252) and hands it to the opener given, also when a row fails. Its provider
// (`TFournisseurTestsServices`) is the program's (`FournisseurSuitesTestsProgramme`), so the menu
// command and "-UnitTests services" run the 27 suites under "TTestsServices"; "Tests du
// calculateur" runs `TTestsCalcul` (the room-search scenarios of `selftest/calcul`) in the runner,
// the user's base closed first and the configuration in force applied again.

#include "selftest/services/TestServiceOV.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <type_traits>

namespace orv {

class TDateTime;

class TTestServiceReferentiel : public TTestServiceOV
{
protected:
    // Runs ACorps; whatever it raises ends the test with APrefixe and the exception's message
    // (a failed check's message without its seed, which the failure says once).
    void Garde(const char* APrefixe, const std::function<void()>& ACorps);
    // Runs ACorps; whatever it raises ends the test with AMessage alone.
    void GardeSansMessage(const char* AMessage, const std::function<void()>& ACorps);
    // Runs ACorps; a failed check inside it goes on, any other exception ends the test with
    // AMessage alone.
    void GardeFixe(const char* AMessage, const std::function<void()>& ACorps);
    // The creation guard ("Création simple impossible") around ACreer, whose number must exist
    // in the table (AExiste), else "Problème référencement LNumero1". The number made.
    uint32_t CreationSimple(const std::function<uint32_t()>& ACreer, const std::function<bool(uint32_t)>& AExiste);
    // AAppel must be refused: when it returns, the test fails with AMessage; a failed check
    // inside it goes on; any other exception is the refusal expected.
    void DoitRefuser(const char* AMessage, const std::function<void()>& AAppel);
    // The duplicate of a creation ("Doublon non déclenché").
    void DoublonRefuse(const std::function<void()>& AAppel);

    // A word of at most ALongueurMax letters (0: no bound) from the random-word generator.
    static QString Mot(int32_t ALongueurMax);
    // The current date without time of day.
    static TDateTime Aujourdhui();
    // A GUID text, new at each call.
    static QString TexteGUID();
    // The test file: a PNG picture of width and height drawn from 150 to 499 with a random word
    // written at (10, 10); its size and content come from the shared generator.
    static QByteArray ImageTest();
    // Fails with AMessage unless the two contents have the same size and the same SHA-256
    // digest (no digest computed when the sizes differ).
    void VerifierMemeContenu(const QByteArray& AEnvoye, const QByteArray& ARecu, const char* AMessage);

    // The article read back from its table; when it cannot be, the test fails with AMessage.
    template <class Table>
    auto Relu(Table* ATable, uint32_t ANumero, const char* AMessage)
    {
        std::decay_t<decltype(ATable->Get(ANumero))> article{};
        Check(ATable->TryGet(ANumero, article), QString::fromUtf8(AMessage));
        return article;
    }
    // Fails with AMessage unless ACondition holds.
    void Verifier(bool ACondition, const char* AMessage) { Check(ACondition, QString::fromUtf8(AMessage)); }
};

} // namespace orv
