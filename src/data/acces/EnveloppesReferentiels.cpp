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

// The creations that answer a number tell a failure by 0: their flag is not kept.
using enveloppes::Modifier;
using enveloppes::Tableau;

uint32_t CreerLienParenteSurModele(TypeLienParente& ALienParente)
{
    uint32_t numero = 0;
    (void)enveloppes::Creer<IServiceLienParente>(KTableLienParente, numero, [&](IServiceLienParente& s, uint32_t& n) {
        s.CreerSurModele(ALienParente, n);
    });
    return numero;
}

bool CreerLienParente(const QString& ALibelle)
{
    uint32_t numero = 0;
    return enveloppes::Creer<IServiceLienParente>(KTableLienParente, numero,
                                                  [&](IServiceLienParente& s, uint32_t& n) { s.Creer(ALibelle, n); });
}

bool SupprimerLiensParenteTableau(const TTableauNumerosEnveloppes& ALiensParente)
{
    return Tableau<IServiceLienParente>(ALiensParente, [&](IServiceLienParente& s, TypeOptionOperationTableau o) {
        return s.SupprimerTableau(ALiensParente, o);
    });
}

// ---------------------------------------------------------------------------------------------

uint32_t CreerLieu(const QString& ALibelle)
{
    uint32_t numero = 0;
    (void)enveloppes::Creer<IServiceLieu>(QString(), numero, [&](IServiceLieu& s, uint32_t& n) { s.Creer(ALibelle, 0, n); });
    return numero;
}

bool ModifierLibelleLieu(uint32_t ANumeroLieu, const QString& ALibelle)
{
    return Modifier<IServiceLieu>([&](IServiceLieu& s) { s.ModifierLibelle(ANumeroLieu, ALibelle); });
}

bool SupprimerLieu(uint32_t ANumeroLieu)
{
    return Modifier<IServiceLieu>([&](IServiceLieu& s) { s.Supprimer(ANumeroLieu); });
}

// ---------------------------------------------------------------------------------------------

bool CreerModaliteAdmission(const QString& ALibelle)
{
    uint32_t numero = 0;
    return enveloppes::Creer<IServiceModaliteAdmission>(
        KTableModaliteAdmission, numero, [&](IServiceModaliteAdmission& s, uint32_t& n) { s.Creer(ALibelle, n); });
}

bool ModifierLibelleModaliteAdmission(uint32_t ANumeroModaliteAdmission, const QString& ALibelle)
{
    return Modifier<IServiceModaliteAdmission>(
        [&](IServiceModaliteAdmission& s) { s.ModifierLibelle(ANumeroModaliteAdmission, ALibelle); });
}

bool SupprimerModaliteAdmission(uint32_t ANumeroModaliteAdmission)
{
    return Modifier<IServiceModaliteAdmission>(
        [&](IServiceModaliteAdmission& s) { s.Supprimer(ANumeroModaliteAdmission); });
}

bool ModifierLibelleModaliteAdmissionCourante(const QString& ALibelle)
{
    return ModifierLibelleModaliteAdmission(enveloppes::NumeroCourant(KTableModaliteAdmission), ALibelle);
}

bool SupprimerModaliteAdmissionCourante()
{
    return SupprimerModaliteAdmission(enveloppes::NumeroCourant(KTableModaliteAdmission));
}

// ---------------------------------------------------------------------------------------------

bool CreerPays(const QString& ANom, const QString& ANationalite, const QString& ACode)
{
    uint32_t numero = 0;
    return enveloppes::Creer<IServicePays>(
        KTablePays, numero, [&](IServicePays& s, uint32_t& n) { s.Creer(ANom, ANationalite, ACode, n); });
}

bool ModifierNomPays(uint32_t ANumeroPays, const QString& ANom)
{
    return Modifier<IServicePays>([&](IServicePays& s) { s.ModifierNom(ANumeroPays, ANom); });
}

bool ModifierNationalitePays(uint32_t ANumeroPays, const QString& ANationalite)
{
    return Modifier<IServicePays>([&](IServicePays& s) { s.ModifierNationalite(ANumeroPays, ANationalite); });
}

bool ModifierCodePays(uint32_t ANumeroPays, const QString& ACode)
{
    return Modifier<IServicePays>([&](IServicePays& s) { s.ModifierCode(ANumeroPays, ACode); });
}

bool SupprimerPays(uint32_t ANumeroPays)
{
    return Modifier<IServicePays>([&](IServicePays& s) { s.Supprimer(ANumeroPays); });
}

bool ModifierNomPaysCourant(const QString& ANom)
{
    return ModifierNomPays(enveloppes::NumeroCourant(KTablePays), ANom);
}

bool ModifierNationalitePaysCourant(const QString& ANationalite)
{
    return ModifierNationalitePays(enveloppes::NumeroCourant(KTablePays), ANationalite);
}

bool ModifierCodePaysCourant(const QString& ACode)
{
    return ModifierCodePays(enveloppes::NumeroCourant(KTablePays), ACode);
}

bool SupprimerPaysCourant()
{
    return SupprimerPays(enveloppes::NumeroCourant(KTablePays));
}

// ---------------------------------------------------------------------------------------------

uint32_t CreerProfessionSurModele(TypeProfession& AProfession)
{
    uint32_t numero = 0;
    (void)enveloppes::Creer<IServiceProfession>(KTableProfession, numero, [&](IServiceProfession& s, uint32_t& n) {
        s.CreerSurModele(AProfession, n);
    });
    return numero;
}

bool CreerProfession(const QString& ALibelle)
{
    uint32_t numero = 0;
    return enveloppes::Creer<IServiceProfession>(KTableProfession, numero,
                                                 [&](IServiceProfession& s, uint32_t& n) { s.Creer(ALibelle, n); });
}

bool SupprimerProfessionsTableau(const TTableauNumerosEnveloppes& AProfessions)
{
    return Tableau<IServiceProfession>(AProfessions, [&](IServiceProfession& s, TypeOptionOperationTableau o) {
        return s.SupprimerTableau(AProfessions, o);
    });
}

// ---------------------------------------------------------------------------------------------

bool CreerProvince(const QString& ANom)
{
    uint32_t numero = 0;
    return enveloppes::Creer<IServiceProvince>(KTableProvince, numero,
                                               [&](IServiceProvince& s, uint32_t& n) { s.Creer(ANom, n); });
}

bool ModifierProvince(uint32_t ANumeroProvince, const QString& ANom)
{
    return Modifier<IServiceProvince>([&](IServiceProvince& s) { s.Modifier(ANumeroProvince, ANom); });
}

bool SupprimerProvince(uint32_t ANumeroProvince)
{
    return Modifier<IServiceProvince>([&](IServiceProvince& s) { s.Supprimer(ANumeroProvince); });
}

// ---------------------------------------------------------------------------------------------

bool AjouterModuleAuCursus(uint32_t ANumeroCursus, uint32_t ANumeroModule)
{
    uint32_t numero = 0;
    return enveloppes::Creer<IServiceCursus>(KTableRelationCursusModule, numero, [&](IServiceCursus& s, uint32_t& n) {
        s.AjouterModule(ANumeroCursus, ANumeroModule, n);
    });
}

} // namespace orv
