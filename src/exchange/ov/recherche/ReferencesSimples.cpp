/*
 * Turns the plain reference values of an import line, such as a title, place, country, profession
 * or site, into record numbers, creating the missing ones. The functions for texts trim their
 * input, then give TrouverOuCreerTexte a report key, a search in their table and a creation
 * through their service. Weightings are looked up by a scaled whole number instead and follow the
 * same steps on their own.
 */
#include "exchange/ov/recherche/ReferencesSimples.h"

#include "data/acces/ServicesOV.h"
#include "data/acces/ServicesReferentiels.h"
#include "data/sql/Couleur.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Profession.h"
#include "domain/referentiel/Province.h"
#include "domain/referentiel/ServiceCivilite.h"
#include "domain/referentiel/Site.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/recherche/internal/AppelsRecherche.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Situation.h"
#include "values/numerique/ChaineCourte.h"

#include <cmath>
#include <limits>

namespace orv {

namespace {

// The look-up of a text: empty names nothing; found; else created through ACreer (the text and
// the number to fill), then searched again when the service gave no number.
template <class FChercher, class FCreer>
TypeReponseRecherche TrouverOuCreerTexte(const QString& ATexte, const QString& ACle, FChercher AChercher, FCreer ACreer)
{
    // Callers trim before calling, so a text of blanks arrives empty here and creates nothing.
    if (ATexte.isEmpty())
        return {};
    if (const uint32_t numero = AChercher(ATexte); numero != 0)
        return recherche::Trouve(numero);
    // The search made after the creation uses the same text as the first one, so AChercher and
    // ACreer must agree on the form in which it is stored.
    return recherche::CreerParService(
        ACle, [&](uint32_t& ANumero) { ACreer(ATexte, ANumero); }, [&] { return AChercher(ATexte); });
}

TListeProxiesServicesInvocables* ServicesDe(const TContexteRechercheImport& AContexte)
{
    return AContexte.Base.ListeProxies();
}

} // namespace

TypeReponseRecherche TrouverOuCreerCivilite(const TContexteRechercheImport& AContexte, const QString& ANom)
{
    // The table keeps five characters: a longer name is looked for as it will be stored, so that
    // the next line of the same name finds the civility this one created.
    TypeChaineCourte<5> nom;
    // Trimming comes before the cut, or leading blanks would use up the five places: "  Madame"
    // gives "Madam", where cutting first would leave "  Mad".
    nom.DepuisChaine(ANom.trimmed());
    TXiCivilite* table = AContexte.Base.XiCivilite();
    return TrouverOuCreerTexte(
        nom.EnChaine(), cles_rapport::Civilite,
        [&](const QString& ATexte) {
            // The table is searched by short string while the shared template passes a QString.
            // The text has already been cut, so this conversion loses nothing more.
            TypeChaineCourte<5> cle;
            cle.DepuisChaine(ATexte);
            return table->NumeroArticleDeNom(cle);
        },
        [&](const QString& ATexte, uint32_t& ANumero) {
            DonnerServiceCivilite(ServicesDe(AContexte))->Creer(ATexte, ANumero);
        });
}

TypeReponseRecherche TrouverOuCreerLieu(const TContexteRechercheImport& AContexte, const QString& ALibelle)
{
    TXiLieu* table = AContexte.Base.XiLieu();
    // The whole trimmed label is used for both search and creation, with no cut to a fixed length.
    return TrouverOuCreerTexte(
        ALibelle.trimmed(), cles_rapport::Lieu,
        [&](const QString& ATexte) { return table->NumeroArticleDeLibelle(ATexte); },
        [&](const QString& ATexte, uint32_t& ANumero) {
            DonnerServiceLieu(ServicesDe(AContexte))->Creer(ATexte, 0, ANumero);
        });
}

TypeReponseRecherche TrouverOuCreerProvince(const TContexteRechercheImport& AContexte, const QString& ANom)
{
    TXiProvince* table = AContexte.Base.XiProvince();
    return TrouverOuCreerTexte(
        ANom.trimmed(), cles_rapport::Province,
        [&](const QString& ATexte) { return table->NumeroArticleDeNom(ATexte); },
        [&](const QString& ATexte, uint32_t& ANumero) {
            DonnerServiceProvince(ServicesDe(AContexte))->Creer(ATexte, ANumero);
        });
}

TypeReponseRecherche TrouverOuCreerPays(const TContexteRechercheImport& AContexte, const QString& ANom)
{
    TXiPays* table = AContexte.Base.XiPays();
    return TrouverOuCreerTexte(
        ANom.trimmed(), cles_rapport::Pays, [&](const QString& ATexte) { return table->NumeroArticleDeNom(ATexte); },
        [&](const QString& ATexte, uint32_t& ANumero) {
            // The line supplies a single text, so it fills both of the first two arguments.
            DonnerServicePays(ServicesDe(AContexte))->Creer(ATexte, ATexte, QStringLiteral(" "), ANumero);
        });
}

// Nationalities live in the table of countries. The search goes by nationality instead of name,
// and a creation adds a country record but is reported under the nationality key.
TypeReponseRecherche TrouverOuCreerNationalite(const TContexteRechercheImport& AContexte, const QString& ANationalite)
{
    TXiPays* table = AContexte.Base.XiPays();
    return TrouverOuCreerTexte(
        ANationalite.trimmed(), cles_rapport::Nationalite,
        [&](const QString& ATexte) { return table->NumeroArticleDeNationalite(ATexte); },
        [&](const QString& ATexte, uint32_t& ANumero) {
            DonnerServicePays(ServicesDe(AContexte))->Creer(ATexte, ATexte, QStringLiteral(" "), ANumero);
        });
}

TypeReponseRecherche TrouverOuCreerLienParente(const TContexteRechercheImport& AContexte, const QString& ALibelle)
{
    TXiLienParente* table = AContexte.Base.XiLienParente();
    // The key reported is Parente, which differs from the name of the table.
    return TrouverOuCreerTexte(
        ALibelle.trimmed(), cles_rapport::Parente,
        [&](const QString& ATexte) { return table->NumeroArticleDeLibelle(ATexte); },
        [&](const QString& ATexte, uint32_t& ANumero) {
            DonnerServiceLienParente(ServicesDe(AContexte))->Creer(ATexte, ANumero);
        });
}

TypeReponseRecherche TrouverOuCreerProfession(const TContexteRechercheImport& AContexte, const QString& ALibelle)
{
    TXiProfession* table = AContexte.Base.XiProfession();
    return TrouverOuCreerTexte(
        ALibelle.trimmed(), cles_rapport::Profession,
        [&](const QString& ATexte) { return table->NumeroArticleDeLibelle(ATexte); },
        [&](const QString& ATexte, uint32_t& ANumero) {
            DonnerServiceProfession(ServicesDe(AContexte))->Creer(ATexte, ANumero);
        });
}

TypeReponseRecherche TrouverOuCreerSituation(const TContexteRechercheImport& AContexte, const QString& ALibelle)
{
    TXiSituation* table = AContexte.Base.XiSituation();
    return TrouverOuCreerTexte(
        ALibelle.trimmed(), cles_rapport::Situation,
        [&](const QString& ATexte) { return table->NumeroArticleDeLibelle(ATexte); },
        [&](const QString& ATexte, uint32_t& ANumero) {
            DonnerServiceSituation(ServicesDe(AContexte))->Creer(ATexte, ANumero);
        });
}

TypeReponseRecherche TrouverOuCreerModaliteAdmission(const TContexteRechercheImport& AContexte, const QString& ALibelle)
{
    TypeChaineCourte<60> libelle;
    // The label is cut to 60 characters before search and creation alike. Two labels that differ
    // only from the 61st character on therefore give the same record; searching with the full text
    // would miss what an earlier line stored.
    libelle.DepuisChaine(ALibelle.trimmed());
    TXiModaliteAdmission* table = AContexte.Base.XiModaliteAdmission();
    return TrouverOuCreerTexte(
        libelle.EnChaine(), cles_rapport::Admission,
        [&](const QString& ATexte) {
            TypeChaineCourte<60> cle;
            cle.DepuisChaine(ATexte);
            return table->NumeroArticleDeLibelle(cle);
        },
        [&](const QString& ATexte, uint32_t& ANumero) {
            DonnerServiceModaliteAdmission(ServicesDe(AContexte))->Creer(ATexte, ANumero);
        });
}

TypeReponseRecherche TrouverOuCreerTypologieCours(const TContexteRechercheImport& AContexte, const QString& ANom)
{
    TXiTypologieCours* table = AContexte.Base.XiTypologieCours();
    // The name is the only criterion, so lines that repeat it share one record.
    return TrouverOuCreerTexte(
        ANom.trimmed(), cles_rapport::TypologieCours,
        [&](const QString& ATexte) { return table->NumeroArticleDeNom(ATexte); },
        [&](const QString& ATexte, uint32_t& ANumero) {
            DonnerServiceTypologieCours(ServicesDe(AContexte))->Creer(ATexte, ANumero);
        });
}

TypeReponseRecherche TrouverOuCreerPonderation(const TContexteRechercheImport& AContexte, double ACoefficient)
{
    // Rounding matters because the cast below truncates. With a unit of 100, say, 1.15 becomes
    // 114.99999999999999 in floating point: rounded it gives 115, truncated it would give 114.
    const double valeur = std::round(ACoefficient * ValeurPonderationUnite);
    // Converting a double outside the range of uint32_t is undefined behaviour, so this test must
    // stay ahead of the cast. The check for finite values is needed because NaN makes both
    // comparisons false. A tiny negative that rounds to minus zero is not below 0 and passes as 0.
    if (!std::isfinite(valeur) || valeur < 0 || valeur > double(std::numeric_limits<uint32_t>::max())) {
        TypeReponseRecherche reponse;
        // The message quotes the coefficient as received, not the scaled value. The answer carries
        // no number, and neither the table nor the service is reached.
        reponse.Statut =
            TStatut::Echec(QStringLiteral("Le coefficient %1 ne peut pas être une pondération.").arg(ACoefficient));
        return reponse;
    }
    const uint32_t cle = uint32_t(valeur);
    TXiPonderation* table = AContexte.Base.XiPonderation();
    // The key is the rounded whole number, so coefficients that round to the same value share one
    // weighting.
    if (const uint32_t numero = table->NumeroArticleDePONParValeur(cle); numero != 0)
        return recherche::Trouve(numero);
    return recherche::CreerParService(
        cles_rapport::Ponderation,
        [&](uint32_t& ANumero) { DonnerServicePonderation(ServicesDe(AContexte))->Creer(cle, ANumero); },
        [&] { return table->NumeroArticleDePONParValeur(cle); });
}

TypeReponseRecherche TrouverOuCreerSite(const TContexteRechercheImport& AContexte, const QString& ANom)
{
    TypeChaineCourte<30> nom;
    // As for civilities, the name is trimmed, then cut, here to 30 characters, so that a longer
    // name on a later line finds the site created by the first.
    nom.DepuisChaine(ANom.trimmed());
    TXiSite* table = AContexte.Base.XiSite();
    return TrouverOuCreerTexte(
        nom.EnChaine(), cles_rapport::Site,
        [&](const QString& ATexte) {
            // The search takes the short string type, so the text already cut is converted back to
            // it.
            TypeChaineCourte<30> cle;
            cle.DepuisChaine(ATexte);
            return table->NumeroArticleDeSITParNom(cle);
        },
        [&](const QString& ATexte, uint32_t& ANumero) {
            DonnerServiceSite(ServicesDe(AContexte))->Creer(ATexte, clBtnFace, false, ANumero);
        });
}

} // namespace orv
