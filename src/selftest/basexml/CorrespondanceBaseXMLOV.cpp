// The generators of the edition's correspondence, full or masked.

#include "selftest/basexml/CorrespondanceBaseXMLOV.h"

#include "selftest/basexml/ConteneurClasseOV.h"
#include "selftest/basexml/ConteneurCoursOV.h"
#include "selftest/basexml/ConteneurDiagnosticOV.h"
#include "selftest/basexml/ConteneurDispoOV.h"
#include "selftest/basexml/ConteneurGroupeOV.h"
#include "selftest/basexml/ConteneurGroupeSalleOV.h"
#include "selftest/basexml/ConteneurMatiereOV.h"
#include "selftest/basexml/ConteneurOptionOV.h"
#include "selftest/basexml/ConteneurPartitionOV.h"
#include "selftest/basexml/ConteneurPonderationOV.h"
#include "selftest/basexml/ConteneurProfOV.h"
#include "selftest/basexml/ConteneurSalleOV.h"
#include "selftest/basexml/ConteneurTypologieOV.h"

#include <utility>

namespace orv {
namespace {

// Builds the list of container generators that a correspondence hands to its base class: all
// twelve kinds, or those a 16-bit mask picks. A generator starts from one main container class and
// may get an availability part and then a diagnostic part. Both constructors build the list first
// and pass it to the base class with no resource links. EcrireBase lets the base class write, then
// calls the stored hook.
template <class T>
std::unique_ptr<TGenerateurConteneur> GenerateurDe(bool AAvecDispo = false, bool AAvecDiagnostic = false)
{
    auto g = std::make_unique<TGenerateurConteneur>(ClasseConteneur<T>());
    if (AAvecDispo)
        g->AjouteConteneur(ClasseConteneur<TConteneurDispoOV>());
    if (AAvecDiagnostic)
        g->AjouteConteneur(ClasseConteneur<TConteneurDiagnosticOV>());
    return g;
}

} // namespace

// Courses come first here, while the masked overload puts them after teachers, classes and rooms.
// The two lists therefore differ in order even when the mask picks every kind.
TGenerateursConteneurs GenerateursBaseXMLOV()
{
    TGenerateursConteneurs g;
    g.push_back(GenerateurDe<TConteneurCoursOV>(true, true));
    g.push_back(GenerateurDe<TConteneurMatiereOV>());
    g.push_back(GenerateurDe<TConteneurClasseOV>(true));
    g.push_back(GenerateurDe<TConteneurSalleOV>(true));
    g.push_back(GenerateurDe<TConteneurGroupeSalleOV>(true));
    g.push_back(GenerateurDe<TConteneurProfOV>(true));
    g.push_back(GenerateurDe<TConteneurGroupeOV>());
    g.push_back(GenerateurDe<TConteneurOptionOV>());
    g.push_back(GenerateurDe<TConteneurTDOV>());
    g.push_back(GenerateurDe<TConteneurPartitionOV>());
    g.push_back(GenerateurDe<TConteneurPonderationOV>());
    g.push_back(GenerateurDe<TConteneurTypologieOV>());
    return g;
}

TGenerateursConteneurs GenerateursBaseXMLOV(uint16_t AMasque)
{
    using namespace MasqueBaseXML;
    // Every constant passed here is a single bit: with mask 767 the test for Diagnostics gives 767
    // & 256 = 0, so the diagnostic part is left out.
    const auto a = [AMasque](uint16_t ABit) { return (AMasque & ABit) != 0; };
    const bool dispo = a(Disponibilites);
    TGenerateursConteneurs g;
    if (a(Professeurs)) {
        g.push_back(GenerateurDe<TConteneurProfOV>(dispo));
        // g.back() is the teacher generator pushed just above; a push between the two lines would
        // put the parameter on another kind.
        if (a(Anonymiser))
            g.back()->AjouterParametre(QStringLiteral("ROT13"), QString());
    }
    if (a(Classes)) {
        g.push_back(GenerateurDe<TConteneurClasseOV>(dispo));
        // The dependent kinds are nested, so a mask of Groupes | GroupesSalles (2 | 32 = 34)
        // without Classes or Salles adds none of them.
        if (a(Groupes)) {
            g.push_back(GenerateurDe<TConteneurOptionOV>());
            g.push_back(GenerateurDe<TConteneurPartitionOV>());
            g.push_back(GenerateurDe<TConteneurGroupeOV>());
            g.push_back(GenerateurDe<TConteneurTDOV>());
        }
    }
    if (a(Salles)) {
        g.push_back(GenerateurDe<TConteneurSalleOV>(dispo));
        if (a(GroupesSalles))
            g.push_back(GenerateurDe<TConteneurGroupeSalleOV>(dispo));
    }
    // These four kinds are in the list whatever the mask, even 0. The Diagnostics bit adds a part
    // to the courses, not a kind.
    g.push_back(GenerateurDe<TConteneurCoursOV>(dispo, a(Diagnostics)));
    g.push_back(GenerateurDe<TConteneurMatiereOV>());
    g.push_back(GenerateurDe<TConteneurPonderationOV>());
    g.push_back(GenerateurDe<TConteneurTypologieOV>());
    return g;
}

TCorrespondanceBaseXMLOV::TCorrespondanceBaseXMLOV(TApresEcriture AApresEcriture)
    : TCorrespondanceBaseXML(GenerateursBaseXMLOV(), TLiensRessources{})
    , FApresEcriture(std::move(AApresEcriture))
{
}

TCorrespondanceBaseXMLOV::TCorrespondanceBaseXMLOV(uint16_t AMasque, TApresEcriture AApresEcriture)
    : TCorrespondanceBaseXML(GenerateursBaseXMLOV(AMasque), TLiensRessources{})
    , FApresEcriture(std::move(AApresEcriture))
{
}

TDynErreurAbs TCorrespondanceBaseXMLOV::EcrireBase(uint32_t AIBase, const QString& APrefix)
{
    // The errors are kept aside so that the hook runs after the write and before the return,
    // whether or not errors were collected. An exception from the base class skips the hook. The
    // test on the hook is needed because calling an empty std::function throws.
    TDynErreurAbs r = TCorrespondanceBaseXML::EcrireBase(AIBase, APrefix);
    if (FApresEcriture)
        FApresEcriture();
    return r;
}

} // namespace orv
