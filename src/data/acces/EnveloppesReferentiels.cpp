#include "data/acces/EnveloppesReferentiels.h"

#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesCursus.h"
#include "data/acces/ServicesReferentiels.h"

namespace orv {

namespace {

const QString KTableLienParente = QStringLiteral("TXiLienParente");
const QString KTableModaliteAdmission = QStringLiteral("TXiModaliteAdmission");
const QString KTablePays = QStringLiteral("TXiPays");
const QString KTableProfession = QStringLiteral("TXiProfession");
const QString KTableProvince = QStringLiteral("TXiProvince");
const QString KTableRelationCursusModule = QStringLiteral("TXiRelationCursusModule");

} // namespace

// The creations that answer a number tell a failure by 0: their status is not kept.
using enveloppes::Modifier;
using enveloppes::Tableau;

TStatutOu<uint32_t> CreerLienParenteSurModele(TypeLienParente& ALienParente)
{
    return enveloppes::Creer<IServiceLienParente>(
        [&](IServiceLienParente& s, uint32_t& n) { s.CreerSurModele(ALienParente, n); });
}

TStatut CreerLienParente(const QString& ALibelle)
{
    uint32_t numero = 0;
    return enveloppes::Creer<IServiceLienParente>(KTableLienParente, numero,
                                                  [&](IServiceLienParente& s, uint32_t& n) { s.Creer(ALibelle, n); });
}

TStatut SupprimerLiensParenteTableau(const TTableauNumerosEnveloppes& ALiensParente)
{
    return Tableau<IServiceLienParente>(ALiensParente, [&](IServiceLienParente& s, TypeOptionOperationTableau o) {
        return s.SupprimerTableau(ALiensParente, o);
    });
}

// ---------------------------------------------------------------------------------------------

TStatutOu<uint32_t> CreerLieu(const QString& ALibelle)
{
    return enveloppes::Creer<IServiceLieu>([&](IServiceLieu& s, uint32_t& n) { s.Creer(ALibelle, 0, n); });
}

TStatut ModifierLibelleLieu(uint32_t ANumeroLieu, const QString& ALibelle)
{
    return Modifier<IServiceLieu>([&](IServiceLieu& s) { s.ModifierLibelle(ANumeroLieu, ALibelle); });
}

TStatut SupprimerLieu(uint32_t ANumeroLieu)
{
    return Modifier<IServiceLieu>([&](IServiceLieu& s) { s.Supprimer(ANumeroLieu); });
}

// ---------------------------------------------------------------------------------------------

TStatut CreerModaliteAdmission(const QString& ALibelle)
{
    uint32_t numero = 0;
    return enveloppes::Creer<IServiceModaliteAdmission>(
        KTableModaliteAdmission, numero, [&](IServiceModaliteAdmission& s, uint32_t& n) { s.Creer(ALibelle, n); });
}

TStatut ModifierLibelleModaliteAdmission(uint32_t ANumeroModaliteAdmission, const QString& ALibelle)
{
    return Modifier<IServiceModaliteAdmission>(
        [&](IServiceModaliteAdmission& s) { s.ModifierLibelle(ANumeroModaliteAdmission, ALibelle); });
}

TStatut SupprimerModaliteAdmission(uint32_t ANumeroModaliteAdmission)
{
    return Modifier<IServiceModaliteAdmission>(
        [&](IServiceModaliteAdmission& s) { s.Supprimer(ANumeroModaliteAdmission); });
}

TStatut ModifierLibelleModaliteAdmissionCourante(const QString& ALibelle)
{
    return ModifierLibelleModaliteAdmission(enveloppes::NumeroCourant(KTableModaliteAdmission), ALibelle);
}

TStatut SupprimerModaliteAdmissionCourante()
{
    return SupprimerModaliteAdmission(enveloppes::NumeroCourant(KTableModaliteAdmission));
}

// ---------------------------------------------------------------------------------------------

TStatut CreerPays(const QString& ANom, const QString& ANationalite, const QString& ACode)
{
    uint32_t numero = 0;
    return enveloppes::Creer<IServicePays>(
        KTablePays, numero, [&](IServicePays& s, uint32_t& n) { s.Creer(ANom, ANationalite, ACode, n); });
}

TStatut ModifierNomPays(uint32_t ANumeroPays, const QString& ANom)
{
    return Modifier<IServicePays>([&](IServicePays& s) { s.ModifierNom(ANumeroPays, ANom); });
}

TStatut ModifierNationalitePays(uint32_t ANumeroPays, const QString& ANationalite)
{
    return Modifier<IServicePays>([&](IServicePays& s) { s.ModifierNationalite(ANumeroPays, ANationalite); });
}

TStatut ModifierCodePays(uint32_t ANumeroPays, const QString& ACode)
{
    return Modifier<IServicePays>([&](IServicePays& s) { s.ModifierCode(ANumeroPays, ACode); });
}

TStatut SupprimerPays(uint32_t ANumeroPays)
{
    return Modifier<IServicePays>([&](IServicePays& s) { s.Supprimer(ANumeroPays); });
}

TStatut ModifierNomPaysCourant(const QString& ANom)
{
    return ModifierNomPays(enveloppes::NumeroCourant(KTablePays), ANom);
}

TStatut ModifierNationalitePaysCourant(const QString& ANationalite)
{
    return ModifierNationalitePays(enveloppes::NumeroCourant(KTablePays), ANationalite);
}

TStatut ModifierCodePaysCourant(const QString& ACode)
{
    return ModifierCodePays(enveloppes::NumeroCourant(KTablePays), ACode);
}

TStatut SupprimerPaysCourant()
{
    return SupprimerPays(enveloppes::NumeroCourant(KTablePays));
}

// ---------------------------------------------------------------------------------------------

TStatutOu<uint32_t> CreerProfessionSurModele(TypeProfession& AProfession)
{
    return enveloppes::Creer<IServiceProfession>(
        [&](IServiceProfession& s, uint32_t& n) { s.CreerSurModele(AProfession, n); });
}

TStatut CreerProfession(const QString& ALibelle)
{
    uint32_t numero = 0;
    return enveloppes::Creer<IServiceProfession>(KTableProfession, numero,
                                                 [&](IServiceProfession& s, uint32_t& n) { s.Creer(ALibelle, n); });
}

TStatut SupprimerProfessionsTableau(const TTableauNumerosEnveloppes& AProfessions)
{
    return Tableau<IServiceProfession>(AProfessions, [&](IServiceProfession& s, TypeOptionOperationTableau o) {
        return s.SupprimerTableau(AProfessions, o);
    });
}

// ---------------------------------------------------------------------------------------------

TStatut CreerProvince(const QString& ANom)
{
    uint32_t numero = 0;
    return enveloppes::Creer<IServiceProvince>(KTableProvince, numero,
                                               [&](IServiceProvince& s, uint32_t& n) { s.Creer(ANom, n); });
}

TStatut ModifierProvince(uint32_t ANumeroProvince, const QString& ANom)
{
    return Modifier<IServiceProvince>([&](IServiceProvince& s) { s.Modifier(ANumeroProvince, ANom); });
}

TStatut SupprimerProvince(uint32_t ANumeroProvince)
{
    return Modifier<IServiceProvince>([&](IServiceProvince& s) { s.Supprimer(ANumeroProvince); });
}

// ---------------------------------------------------------------------------------------------

TStatut AjouterModuleAuCursus(uint32_t ANumeroCursus, uint32_t ANumeroModule)
{
    uint32_t numero = 0;
    return enveloppes::Creer<IServiceCursus>(KTableRelationCursusModule, numero, [&](IServiceCursus& s, uint32_t& n) {
        s.AjouterModule(ANumeroCursus, ANumeroModule, n);
    });
}

} // namespace orv
