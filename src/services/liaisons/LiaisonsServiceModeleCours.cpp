// IServiceModeleCours: its operations in slot order, the calling side's class that relays them, and the
// bindings of its parameters that hold article numbers.

#include "services/liaisons/LiaisonsServices.h"

#include "business/services/ServiceModeleCours.h"
#include "data/proxies/ConcentrateurServiceInvocable.h"
#include "data/proxies/ProxyAutoServiceInvocable.h"
#include "domain/cours/ModeleCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// Carries calls on IServiceModeleCours from a typed method to a described operation. Each override
// passes its own member pointer and arguments to the inherited Relayer, and
// OperationsServiceModeleCours gives every operation its name, parameter names and member pointer
// in a list built once. LierServiceModeleCours then tells a proxy, by those same names, which
// table of ABase each number belongs to. A new operation therefore needs an override here, an
// entry in the list and a binding for each article number it takes.
class TConcentrateurServiceModeleCours : public TConcentrateurServiceInvocable, public virtual IServiceModeleCours
{
public:
    using TConcentrateurServiceInvocable::TConcentrateurServiceInvocable;
    ORV_INTERFACES(TConcentrateurServiceInvocable, IServiceModeleCours)
    void Creer(const QString& ANomModele, uint32_t& ANumeroCree) override { Relayer(&IServiceModeleCours::Creer, ANomModele, ANumeroCree); }
    void ModifierNom(uint32_t ANumeroModeleCours, const QString& ANomModele) override { Relayer(&IServiceModeleCours::ModifierNom, ANumeroModeleCours, ANomModele); }
    // Five overrides share this shape of two uint32_t values: owner, typology, weighting, site and
    // headcount. The compiler can't tell their member pointers apart by type, so a wrong one
    // copied into a body would still build and relay a different change.
    void ModifierProprietaire(uint32_t ANumeroModeleCours, uint32_t ANumeroProprietaire) override { Relayer(&IServiceModeleCours::ModifierProprietaire, ANumeroModeleCours, ANumeroProprietaire); }
    // Unlike the single-item change of owner, this one returns an IResultat, so the result of
    // Relayer has to be returned and not dropped. One owner number applies to the whole array.
    IPtr<IResultat> ModifierProprietaireTableau(const TTableauNumeros& ATableauModelesCours, uint32_t ANumeroProprietaire, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceModeleCours::ModifierProprietaireTableau, ATableauModelesCours, ANumeroProprietaire, AOption); }
    void ModifierTypologieCours(uint32_t ANumeroModeleCours, uint32_t ANumeroTypologie) override { Relayer(&IServiceModeleCours::ModifierTypologieCours, ANumeroModeleCours, ANumeroTypologie); }
    void ModifierPonderation(uint32_t ANumeroModeleCours, uint32_t ANumeroPonderation) override { Relayer(&IServiceModeleCours::ModifierPonderation, ANumeroModeleCours, ANumeroPonderation); }
    void ModifierSiteCours(uint32_t ANumeroModeleCours, uint32_t ANumeroSite) override { Relayer(&IServiceModeleCours::ModifierSiteCours, ANumeroModeleCours, ANumeroSite); }
    void ModifierEffectif(uint32_t ANumeroModeleCours, uint32_t AEffectif) override { Relayer(&IServiceModeleCours::ModifierEffectif, ANumeroModeleCours, AEffectif); }
    void ModifierMemoCours(uint32_t ANumeroModeleCours, const QString& AMemo) override { Relayer(&IServiceModeleCours::ModifierMemoCours, ANumeroModeleCours, AMemo); }
    void ModifierProtectionCours(uint32_t ANumeroModeleCours, TypeProtectionAcces AProtection) override { Relayer(&IServiceModeleCours::ModifierProtectionCours, ANumeroModeleCours, AProtection); }
    void AjouterAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre, uint32_t ANumeroAdministre) override { Relayer(&IServiceModeleCours::AjouterAdministre, ANumeroModeleCours, AGenreAdministre, ANumeroAdministre); }
    // Same parameter types as AjouterAdministre, so only the member pointer separates adding from
    // removing.
    void EnleverAdministre(uint32_t ANumeroModeleCours, TypeGenreAdministre AGenreAdministre, uint32_t ANumeroAdministre) override { Relayer(&IServiceModeleCours::EnleverAdministre, ANumeroModeleCours, AGenreAdministre, ANumeroAdministre); }
    void ModifierAccesLimiteUtilProfil(uint32_t ANumeroModeleCours, bool AAccesLimiteUtilProfil) override { Relayer(&IServiceModeleCours::ModifierAccesLimiteUtilProfil, ANumeroModeleCours, AAccesLimiteUtilProfil); }
    // The mobility flag and the splitting kind travel in one call, so a caller who wants to change
    // one of them must supply the other as well.
    void ModifierPlacement(uint32_t ANumeroModeleCours, bool ACoursMobile, TypeGenreFractionnement AFractionnement) override { Relayer(&IServiceModeleCours::ModifierPlacement, ANumeroModeleCours, ACoursMobile, AFractionnement); }
    void Supprimer(uint32_t ANumeroModeleCours) override { Relayer(&IServiceModeleCours::Supprimer, ANumeroModeleCours); }
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauModelesCours, TypeOptionOperationTableau AOption) override { return Relayer(&IServiceModeleCours::SupprimerTableau, ATableauModelesCours, AOption); }
};

} // namespace

const TOperationsService& OperationsServiceModeleCours()
{
    // Built by the lambda on the first call and kept until the program ends, which is why a
    // reference can be returned. Initialisation of a local static is thread-safe in C++, so
    // simultaneous first calls still build one list.
    static const TOperationsService o = [] {
        TOperationsService l(IServiceModeleCours::IID, QStringLiteral("IServiceModeleCours"));
        // The new number comes back through a reference and not as a return value, hence Sortant;
        // no other parameter in this list is marked that way.
        l.Ajouter("Creer", &IServiceModeleCours::Creer, {"ANomModele", Sortant("ANumeroCree")});
        // The names in braces follow the order of the method's parameters. Swapping two of them
        // would still compile, because they are plain strings.
        l.Ajouter("ModifierNom", &IServiceModeleCours::ModifierNom, {"ANumeroModeleCours", "ANomModele"});
        l.Ajouter("ModifierProprietaire", &IServiceModeleCours::ModifierProprietaire, {"ANumeroModeleCours", "ANumeroProprietaire"});
        // The array is listed here under its bare name, whereas the binding further down reaches
        // inside it with the path ATableauModelesCours.Elements.
        l.Ajouter("ModifierProprietaireTableau", &IServiceModeleCours::ModifierProprietaireTableau, {"ATableauModelesCours", "ANumeroProprietaire", "AOption"});
        l.Ajouter("ModifierTypologieCours", &IServiceModeleCours::ModifierTypologieCours, {"ANumeroModeleCours", "ANumeroTypologie"});
        l.Ajouter("ModifierPonderation", &IServiceModeleCours::ModifierPonderation, {"ANumeroModeleCours", "ANumeroPonderation"});
        l.Ajouter("ModifierSiteCours", &IServiceModeleCours::ModifierSiteCours, {"ANumeroModeleCours", "ANumeroSite"});
        l.Ajouter("ModifierEffectif", &IServiceModeleCours::ModifierEffectif, {"ANumeroModeleCours", "AEffectif"});
        l.Ajouter("ModifierMemoCours", &IServiceModeleCours::ModifierMemoCours, {"ANumeroModeleCours", "AMemo"});
        l.Ajouter("ModifierProtectionCours", &IServiceModeleCours::ModifierProtectionCours, {"ANumeroModeleCours", "AProtection"});
        l.Ajouter("AjouterAdministre", &IServiceModeleCours::AjouterAdministre, {"ANumeroModeleCours", "AGenreAdministre", "ANumeroAdministre"});
        l.Ajouter("EnleverAdministre", &IServiceModeleCours::EnleverAdministre, {"ANumeroModeleCours", "AGenreAdministre", "ANumeroAdministre"});
        l.Ajouter("ModifierAccesLimiteUtilProfil", &IServiceModeleCours::ModifierAccesLimiteUtilProfil, {"ANumeroModeleCours", "AAccesLimiteUtilProfil"});
        l.Ajouter("ModifierPlacement", &IServiceModeleCours::ModifierPlacement, {"ANumeroModeleCours", "ACoursMobile", "AFractionnement"});
        l.Ajouter("Supprimer", &IServiceModeleCours::Supprimer, {"ANumeroModeleCours"});
        l.Ajouter("SupprimerTableau", &IServiceModeleCours::SupprimerTableau, {"ATableauModelesCours", "AOption"});
        // The relaying class sits in an unnamed namespace, so other source files can't name it;
        // this registration is what makes it available through the list.
        l.DefinirConcentrateur<TConcentrateurServiceModeleCours>();
        return l;
    }();
    return o;
}

void LierServiceModeleCours(TProxyGeneriqueServiceInvocable& AProxy, TBaseXiOV& ABase)
{
    // The number of an administre has no fixed table: the kind passed in the same call decides
    // which one applies. The binding therefore takes the set of tables by kind and the name of the
    // parameter holding the kind, AGenreAdministre, instead of a single table.
    for (const char* operation : {"AjouterAdministre", "EnleverAdministre"})
        AssocierSerialisateurNumeroEtGenreArticle(AProxy, QString::fromLatin1(operation), QStringLiteral("ANumeroAdministre"),
                                                  TablesDeTypeGenreAdministre(ABase), QStringLiteral("AGenreAdministre"));
    // All sixteen operations appear here, since each one takes or creates a course model number.
    // For Creer it is the outgoing number that is bound. For the two array operations the path
    // ends in .Elements, so the binding targets the numbers held in the array and not the array
    // itself. AjouterAdministre and EnleverAdministre come up a second time because each call
    // carries two numbers, bound separately.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"Creer", "ANumeroCree"},
             {"ModifierNom", "ANumeroModeleCours"},
             {"ModifierProprietaire", "ANumeroModeleCours"},
             {"ModifierProprietaireTableau", "ATableauModelesCours.Elements"},
             {"ModifierTypologieCours", "ANumeroModeleCours"},
             {"ModifierPonderation", "ANumeroModeleCours"},
             {"ModifierSiteCours", "ANumeroModeleCours"},
             {"ModifierEffectif", "ANumeroModeleCours"},
             {"ModifierMemoCours", "ANumeroModeleCours"},
             {"ModifierProtectionCours", "ANumeroModeleCours"},
             {"AjouterAdministre", "ANumeroModeleCours"},
             {"EnleverAdministre", "ANumeroModeleCours"},
             {"ModifierAccesLimiteUtilProfil", "ANumeroModeleCours"},
             {"ModifierPlacement", "ANumeroModeleCours"},
             {"Supprimer", "ANumeroModeleCours"},
             {"SupprimerTableau", "ATableauModelesCours.Elements"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiModeleCours());
    // Owners are numbers from the XiCopieUtilisateur table. In ModifierProprietaireTableau, for
    // example, the array elements are bound to XiModeleCours above and the single owner number to
    // this table.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"ModifierProprietaire", "ANumeroProprietaire"},
             {"ModifierProprietaireTableau", "ANumeroProprietaire"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiCopieUtilisateur());
    // Typology numbers have their own table, so they can't join the list above even though the C++
    // type is the same uint32_t.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"ModifierTypologieCours", "ANumeroTypologie"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiTypologieCours());
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"ModifierPonderation", "ANumeroPonderation"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiPonderation());
    // AEffectif of ModifierEffectif is also a uint32_t but appears in none of these lists, because
    // it is a headcount and not an article number. The type alone doesn't show whether a parameter
    // needs a binding.
    for (const auto& [operation, parametre] : std::initializer_list<TParametreLie>{
             {"ModifierSiteCours", "ANumeroSite"},
         })
        AssocierSerialisateurNumeroArticle(AProxy, QString::fromLatin1(operation), QString::fromLatin1(parametre), ABase.XiSite());
}

} // namespace orv
