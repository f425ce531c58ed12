#pragma once
// The general library's debugging options, one process-wide record edited by the developers'
// option screens, and the handler of failed internal assertions that one of them drives.
//
//   ORV_ASSERT(index >= 0, QStringLiteral("index négatif"));
//
// A failed assertion goes to the current assertion handler: by default the standard one, which
// raises EAssertionFailed. The application object installs the library's handler at its first
// Initialize and removes it at its last Finalize; that handler then follows
// OptionsLibrairies().assertions.asm_int_3.

#include "runtime/application/DeclOption.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace orv {

enum class TypeOptionAssert : uint8_t { cAssertStd, cAssertAsmInt3, cAssertDialogue };

struct TypeOptionsLibrairies
{
    bool debug = false;
    struct
    {
        bool actif = false;
    } trace;
    struct
    {
        bool debugxi = false;
        bool decalagenumeros = false;
        bool verifximodifie = false;
        bool verifindexes = false;
        bool IgnoreCheckCurrent = true;
    } xi;
    struct
    {
        TypeOptionAssert asm_int_3 = TypeOptionAssert::cAssertStd;
    } assertions;
    struct
    {
        bool affichageTrace = false;
    } netbase;
    struct
    {
        bool tracer = false;
        bool tracerpileappel = false;
        int32_t profondeurpileappels = -1;
    } resultatbase;
    struct
    {
        bool desactiverfiltrefichiers = false;
    } serveurhttp;
    struct
    {
        uint32_t TaillePaquetsFlux = 64;
        uint32_t TraceChargementBase = 0;
    } reseau;
};

// The process-wide record, filled with the start values.
TypeOptionsLibrairies& OptionsLibrairies();

// The description of each field for the option screens, by dotted path ("xi.verifindexes").
struct TypeDescriptionOption
{
    QString Chemin;
    DeclOption Declaration;
};
const QList<TypeDescriptionOption>& DescriptionsOptionsLibrairies();

// An assertion handler: message, source file, line, and the identity of the assertion's site.
using TProcAssertion = void (*)(const QString& AMessage, const char* AFichier, int32_t ALigne,
                                const void* AAdresse);

// The current handler (the standard one until replaced) and its replacement.
TProcAssertion GestionnaireAssertionsCourant();
void DefinirGestionnaireAssertions(TProcAssertion AProc);
// The standard handling: raises EAssertionFailed "message (fichier, ligne N)".
void AssertionStandard(const QString& AMessage, const char* AFichier, int32_t ALigne, const void* AAdresse);

// Installs the library's handler over the current one (only when none is kept yet); removing
// puts the kept one back only when the library's handler is still the current one.
void InstallerGestionnaireAssertions();
void RetirerGestionnaireAssertions();
// The library's handler itself.
void GestionnaireAssertionsLibrairie(const QString& AMessage, const char* AFichier, int32_t ALigne,
                                     const void* AAdresse);
// Whether the developer silenced the assertion of that site; forgetting them all is for tests.
bool AssertionIgnoree(const void* AAdresse);
void OublierAssertionsIgnorees();

// Test support, never called by the program: puts the record, the assertion handlers (the
// standard one current, none kept) and the silenced sites back to their start values, so that
// a test leaves nothing behind for the next one whatever it installed.
void ReinitialiserOptionsLibrairies();

// Hands a failed assertion to the current handler.
void EchecAssertion(const QString& AMessage, const char* AFichier, int32_t ALigne, const void* AAdresse);

} // namespace orv

// Each expansion has its own static marker, whose address identifies the assertion's site.
#define ORV_ASSERT(condition, message)                                                        \
    do {                                                                                      \
        if (!(condition)) {                                                                   \
            static const char orv_site_assertion = 0;                                         \
            ::orv::EchecAssertion((message), __FILE__, __LINE__, &orv_site_assertion);        \
        }                                                                                     \
    } while (false)
