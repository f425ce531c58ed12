#include "business/textes/TextesRessource.h"

#include "business/documents/NomCopie.h"
#include "business/parcours/BaseCourante.h"
#include "business/textes/Civilites.h"
#include "core/traduction/Dictionnaire.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

const TypeRessource& RessourceCourante()
{
    return BaseOVCourante().XiRessource()->_Courant()->Contenu;
}

// AConstruire(record) for a resource by number; empty for an unknown number.
template <class F>
QString TexteDeRessource(uint32_t ANumero, F&& AConstruire)
{
    TypeRessource r;
    return BaseOVCourante().XiRessource()->TryGet(ANumero, r) ? AConstruire(r) : QString();
}

QString Identifiant(const TypeRessource& R)
{
    return R.Identifiant.isEmpty() ? QStringLiteral(" ") : R.Identifiant;
}

QString Portable(const TypeRessource& R, bool AAvecIndicatif, bool AAvecMentionSMS)
{
    QString t = SansBlancsNiControles(R.Telephone.Portable.Numero);
    if (!t.isEmpty() && AAvecIndicatif && !R.Telephone.Portable.Indicatif.isEmpty())
        t = QLatin1Char('(') + R.Telephone.Portable.Indicatif + QStringLiteral(") ") + t;
    if (AAvecMentionSMS && R.AvecReceptionSMS) {
        if (!t.isEmpty())
            t += QStringLiteral(" - ");
        t += Txt_(u"SupConstDestinataireSMS");
    }
    return t;
}

QString NomComplet(const TypeRessource& R, bool AAvecCivilite, bool AAvecPrenom)
{
    if (R.Genre != TypeGenreRessource::Professeur)
        return QString();
    QString t = R.Nom;
    const QString prenom = SansBlancsNiControles(R.Prenom);
    if (AAvecPrenom && !t.isEmpty() && !prenom.isEmpty())
        t += QLatin1Char(' ') + prenom;
    if (AAvecCivilite) {
        QString civilite;
        NomCivilite(R.NumeroCivilite, civilite);
        if (!t.isEmpty() && !civilite.isEmpty())
            t = civilite + QLatin1Char(' ') + t;
    }
    return t;
}

QString CodeEtNom(const TypeRessource& R, bool AAvecCode, bool AAvecCivilite, bool AAvecNomComplet,
                  const QString& ASeparateur, bool AAvecPrenom)
{
    if (R.Genre != TypeGenreRessource::Professeur)
        return QString();
    const QString code = AAvecCode ? SansBlancsNiControles(R.Code) : QString();
    QString nom;
    if (AAvecNomComplet)
        nom = SansBlancsNiControles(NomComplet(R, AAvecCivilite, AAvecPrenom));
    else if (AAvecCode && code.isEmpty())
        nom = SansBlancsNiControles(R.Nom);
    if (code.isEmpty())
        return nom;
    if (nom.isEmpty())
        return code;
    return code + QLatin1Char(' ') + SansBlancsNiControles(ASeparateur + QLatin1Char(' ') + nom);
}

QString Effectif(const TypeRessource& R)
{
    return R.EffectifSaisi == 0 ? QString() : QString::number(R.EffectifSaisi);
}

} // namespace

QString IdentifiantRessourceCourante()
{
    return Identifiant(RessourceCourante());
}

QString IdentifiantRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, Identifiant);
}

QString PrenomRessourceCourante()
{
    return SansBlancsNiControles(RessourceCourante().Prenom);
}

QString CodeRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, [](const TypeRessource& R) { return R.Code; });
}

QString TelephonePortableCompletCourant(bool AAvecIndicatif, bool AAvecMentionSMS)
{
    return Portable(RessourceCourante(), AAvecIndicatif, AAvecMentionSMS);
}

QString TelephonePortableComplet(uint32_t ANumeroRessource, bool AAvecIndicatif, bool AAvecMentionSMS)
{
    return TexteDeRessource(ANumeroRessource,
                            [&](const TypeRessource& R) { return Portable(R, AAvecIndicatif, AAvecMentionSMS); });
}

QString NomCompletRessourceCourante(bool AAvecCivilite, bool AAvecPrenom)
{
    return NomComplet(RessourceCourante(), AAvecCivilite, AAvecPrenom);
}

QString NomCompletRessource(uint32_t ANumeroRessource, bool AAvecCivilite, bool AAvecPrenom)
{
    return TexteDeRessource(ANumeroRessource,
                            [&](const TypeRessource& R) { return NomComplet(R, AAvecCivilite, AAvecPrenom); });
}

QString CodeEtNomProfesseurCourant(bool AAvecCode, bool AAvecCivilite, bool AAvecNomComplet, const QString& ASeparateur,
                                   bool AAvecPrenom)
{
    return CodeEtNom(RessourceCourante(), AAvecCode, AAvecCivilite, AAvecNomComplet, ASeparateur, AAvecPrenom);
}

QString CodeEtNomProfesseur(uint32_t ANumeroRessource, bool AAvecCode, bool AAvecCivilite, bool AAvecNomComplet,
                            const QString& ASeparateur, bool AAvecPrenom)
{
    return TexteDeRessource(ANumeroRessource, [&](const TypeRessource& R) {
        return CodeEtNom(R, AAvecCode, AAvecCivilite, AAvecNomComplet, ASeparateur, AAvecPrenom);
    });
}

QString EffectifRessourceCourante()
{
    return Effectif(RessourceCourante());
}

QString EffectifRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, Effectif);
}

QString NombreSallesRessourceCourante()
{
    return QString::number(RessourceCourante().NombreSalles);
}

QString NombreSallesRessource(uint32_t ANumeroRessource)
{
    return TexteDeRessource(ANumeroRessource, [](const TypeRessource& R) {
        return R.NombreSalles > 1 ? QString::number(R.NombreSalles) : QString();
    });
}

QString TitreGenreRessourceEx(uint8_t AGenre)
{
    switch (TypeGenreRessourceEx(AGenre & 0x7F)) {
    case TypeGenreRessourceEx::ProfesseurEx:
        return Txt_(u"SupConstEnseignants1");
    case TypeGenreRessourceEx::GroupeEx:
        return Txt_(u"SupConstRegroupements1");
    case TypeGenreRessourceEx::ClasseEx:
        return Txt_(u"SupConstDiplomes2");
    case TypeGenreRessourceEx::PartieEx:
        return Txt_(u"SupConstTd2");
    case TypeGenreRessourceEx::SalleEx:
        return Txt_(u"SupConstSalles1");
    case TypeGenreRessourceEx::EleveEx:
        return Txt_(u"EcrListeEleveConstEleves");
    default:
        return QString();
    }
}

} // namespace orv
