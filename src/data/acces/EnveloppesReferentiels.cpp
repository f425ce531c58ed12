/*
 * Creates, changes and deletes entries of the reference lists, and links modules to a cursus, by
 * passing each request to the matching service as one lambda run by a template of Enveloppes.h.
 * Creations go through Creer, which turns the number filled in by the service into the answer;
 * single changes and deletions go through Modifier, and deletions of several entries through
 * Tableau. The wrappers on the current article add one step before that: they read the number
 * under the table's cursor and hand it to the wrapper that takes a number.
 */
#include "data/acces/EnveloppesReferentiels.h"

#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesCursus.h"
#include "data/acces/ServicesReferentiels.h"

namespace orv {

namespace {

// These class names are the keys by which NumeroCourant finds the table whose cursor is read. A
// wrapper given the other key would apply a number of one table to articles of the other.
const QString KTableModaliteAdmission = QStringLiteral("TXiModaliteAdmission");
const QString KTablePays = QStringLiteral("TXiPays");

} // namespace

using enveloppes::Modifier;
using enveloppes::Tableau;

TStatutOu<uint32_t> CreerLienParenteSurModele(TBaseXi& ABase, TypeLienParente& ALienParente)
{
    // The service fills n, and the template makes the answer from it. The model is passed on as a
    // non-const reference, so the service may write into the caller's record.
    return enveloppes::Creer<IServiceLienParente>(ABase,
        [&](IServiceLienParente& s, uint32_t& n) { s.CreerSurModele(ALienParente, n); });
}

TStatutOu<uint32_t> CreerLienParente(TBaseXi& ABase, const QString& ALibelle)
{
    return enveloppes::Creer<IServiceLienParente>(ABase,
                                                  [&](IServiceLienParente& s, uint32_t& n) { s.Creer(ALibelle, n); });
}

TStatut SupprimerLiensParenteTableau(TBaseXi& ABase, const TTableauNumerosEnveloppes& ALiensParente)
{
    // The same array serves Tableau, for its test of an empty array, and the service, for the
    // deletion itself.
    return Tableau<IServiceLienParente>(ABase, ALiensParente, [&](IServiceLienParente& s, TypeOptionOperationTableau o) {
        return s.SupprimerTableau(ALiensParente, o);
    });
}

// ---------------------------------------------------------------------------------------------

TStatutOu<uint32_t> CreerLieu(TBaseXi& ABase, const QString& ALibelle)
{
    // The 0 stands in the country's place: the new place is created without one.
    return enveloppes::Creer<IServiceLieu>(ABase, [&](IServiceLieu& s, uint32_t& n) { s.Creer(ALibelle, 0, n); });
}

TStatut ModifierLibelleLieu(TBaseXi& ABase, uint32_t ANumeroLieu, const QString& ALibelle)
{
    return Modifier<IServiceLieu>(ABase, [&](IServiceLieu& s) { s.ModifierLibelle(ANumeroLieu, ALibelle); });
}

TStatut SupprimerLieu(TBaseXi& ABase, uint32_t ANumeroLieu)
{
    return Modifier<IServiceLieu>(ABase, [&](IServiceLieu& s) { s.Supprimer(ANumeroLieu); });
}

// ---------------------------------------------------------------------------------------------

TStatutOu<uint32_t> CreerModaliteAdmission(TBaseXi& ABase, const QString& ALibelle)
{
    return enveloppes::Creer<IServiceModaliteAdmission>(ABase,
        [&](IServiceModaliteAdmission& s, uint32_t& n) { s.Creer(ALibelle, n); });
}

TStatut ModifierLibelleModaliteAdmission(TBaseXi& ABase, uint32_t ANumeroModaliteAdmission, const QString& ALibelle)
{
    return Modifier<IServiceModaliteAdmission>(ABase,
        [&](IServiceModaliteAdmission& s) { s.ModifierLibelle(ANumeroModaliteAdmission, ALibelle); });
}

TStatut SupprimerModaliteAdmission(TBaseXi& ABase, uint32_t ANumeroModaliteAdmission)
{
    return Modifier<IServiceModaliteAdmission>(ABase,
        [&](IServiceModaliteAdmission& s) { s.Supprimer(ANumeroModaliteAdmission); });
}

TStatut ModifierLibelleModaliteAdmissionCourante(TBaseXi& ABase, const QString& ALibelle)
{
    // The number is read while the arguments are evaluated, before the inner wrapper starts, so
    // the article changed is the one that was current at the moment of this call.
    return ModifierLibelleModaliteAdmission(ABase, enveloppes::NumeroCourant(ABase, KTableModaliteAdmission), ALibelle);
}

TStatut SupprimerModaliteAdmissionCourante(TBaseXi& ABase)
{
    // A creation leaves the cursor where it was, so a deletion asked right after
    // CreerModaliteAdmission takes the article that was current before it, not the new one.
    return SupprimerModaliteAdmission(ABase, enveloppes::NumeroCourant(ABase, KTableModaliteAdmission));
}

// ---------------------------------------------------------------------------------------------

TStatutOu<uint32_t> CreerPays(TBaseXi& ABase, const QString& ANom, const QString& ANationalite, const QString& ACode)
{
    // Three strings follow one another here, name, nationality and code; the compiler would accept
    // them in any order, so it must stay that of the service.
    return enveloppes::Creer<IServicePays>(ABase,
        [&](IServicePays& s, uint32_t& n) { s.Creer(ANom, ANationalite, ACode, n); });
}

TStatut ModifierNomPays(TBaseXi& ABase, uint32_t ANumeroPays, const QString& ANom)
{
    return Modifier<IServicePays>(ABase, [&](IServicePays& s) { s.ModifierNom(ANumeroPays, ANom); });
}

TStatut ModifierNationalitePays(TBaseXi& ABase, uint32_t ANumeroPays, const QString& ANationalite)
{
    return Modifier<IServicePays>(ABase, [&](IServicePays& s) { s.ModifierNationalite(ANumeroPays, ANationalite); });
}

TStatut ModifierCodePays(TBaseXi& ABase, uint32_t ANumeroPays, const QString& ACode)
{
    return Modifier<IServicePays>(ABase, [&](IServicePays& s) { s.ModifierCode(ANumeroPays, ACode); });
}

TStatut SupprimerPays(TBaseXi& ABase, uint32_t ANumeroPays)
{
    return Modifier<IServicePays>(ABase, [&](IServicePays& s) { s.Supprimer(ANumeroPays); });
}

TStatut ModifierNomPaysCourant(TBaseXi& ABase, const QString& ANom)
{
    // With the cursor of the countries on article 2, the name "Italia" reaches the service as
    // ModifierNom(2, "Italia").
    return ModifierNomPays(ABase, enveloppes::NumeroCourant(ABase, KTablePays), ANom);
}

TStatut ModifierNationalitePaysCourant(TBaseXi& ABase, const QString& ANationalite)
{
    return ModifierNationalitePays(ABase, enveloppes::NumeroCourant(ABase, KTablePays), ANationalite);
}

TStatut ModifierCodePaysCourant(TBaseXi& ABase, const QString& ACode)
{
    return ModifierCodePays(ABase, enveloppes::NumeroCourant(ABase, KTablePays), ACode);
}

TStatut SupprimerPaysCourant(TBaseXi& ABase)
{
    // The caller must have placed the cursor on the country meant; no number is given that could
    // be checked against it.
    return SupprimerPays(ABase, enveloppes::NumeroCourant(ABase, KTablePays));
}

// ---------------------------------------------------------------------------------------------

TStatutOu<uint32_t> CreerProfessionSurModele(TBaseXi& ABase, TypeProfession& AProfession)
{
    return enveloppes::Creer<IServiceProfession>(ABase,
        [&](IServiceProfession& s, uint32_t& n) { s.CreerSurModele(AProfession, n); });
}

TStatutOu<uint32_t> CreerProfession(TBaseXi& ABase, const QString& ALibelle)
{
    return enveloppes::Creer<IServiceProfession>(ABase,
                                                 [&](IServiceProfession& s, uint32_t& n) { s.Creer(ALibelle, n); });
}

TStatut SupprimerProfessionsTableau(TBaseXi& ABase, const TTableauNumerosEnveloppes& AProfessions)
{
    // Tableau chooses the option o, and the lambda hands back the service's result for it to turn
    // into a status.
    return Tableau<IServiceProfession>(ABase, AProfessions, [&](IServiceProfession& s, TypeOptionOperationTableau o) {
        return s.SupprimerTableau(AProfessions, o);
    });
}

// ---------------------------------------------------------------------------------------------

TStatutOu<uint32_t> CreerProvince(TBaseXi& ABase, const QString& ANom)
{
    return enveloppes::Creer<IServiceProvince>(ABase, [&](IServiceProvince& s, uint32_t& n) { s.Creer(ANom, n); });
}

TStatut ModifierProvince(TBaseXi& ABase, uint32_t ANumeroProvince, const QString& ANom)
{
    return Modifier<IServiceProvince>(ABase, [&](IServiceProvince& s) { s.Modifier(ANumeroProvince, ANom); });
}

TStatut SupprimerProvince(TBaseXi& ABase, uint32_t ANumeroProvince)
{
    return Modifier<IServiceProvince>(ABase, [&](IServiceProvince& s) { s.Supprimer(ANumeroProvince); });
}

// ---------------------------------------------------------------------------------------------

TStatutOu<uint32_t> AjouterModuleAuCursus(TBaseXi& ABase, uint32_t ANumeroCursus, uint32_t ANumeroModule)
{
    // The cursus comes first and the module second, both plain numbers: cursus 4 with module 9
    // must arrive as AjouterModule(4, 9). The number answered is that of the link between them,
    // not of either one.
    return enveloppes::Creer<IServiceCursus>(ABase, [&](IServiceCursus& s, uint32_t& n) {
        s.AjouterModule(ANumeroCursus, ANumeroModule, n);
    });
}

} // namespace orv
