/*
 * Turns resource records of a timetable base into display texts. Many texts come in two forms: one
 * reads the record under the resource table's cursor, the other looks a record up by number into a
 * local variable, and both hand it to one shared helper in the unnamed namespace, so a rule
 * changed there changes both. The current-record forms need the cursor to stand on a resource
 * before the call, as nothing here checks it. Helpers that follow links to partitions, classes,
 * owners, calendars or subjects look these up in the base and treat number 0 as no link. The
 * duration texts differ from the rest: they write into the caller's string and may leave it alone.
 */
#include "business/textes/TextesRessource.h"

#include "domain/referentiel/NomCopie.h"
#include "business/relations/RelationRessourceMatiereRegles.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/textes/Civilites.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/FormatSettings.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "values/temps/CustomTime.h"

#include <algorithm>
#include <vector>

namespace orv {

namespace {

// Gives a reference into the table, not a copy, so what it shows belongs to the record under the
// cursor at the time of the call.
const TypeRessource& RessourceCourante(TBaseXiOV& ABase)
{
    return ABase.XiRessource()->_Courant()->Contenu;
}

// AConstruire(record) for a resource by number; empty for an unknown number.
template <class F>
QString TexteDeRessource(TBaseXiOV& ABase, uint32_t ANumero, F&& AConstruire)
{
    TypeRessource r;
    // The record lives only in this call, so AConstruire must return a text of its own and keep no
    // reference to r.
    return ABase.XiRessource()->TryGet(ANumero, r) ? AConstruire(r) : QString();
}

QString Identifiant(const TypeRessource& R)
{
    // The blank also tells the two cases of the number form apart: an existing resource without
    // identifier gives " ", an unknown number gives an empty text.
    return R.Identifiant.isEmpty() ? QStringLiteral(" ") : R.Identifiant;
}

QString Portable(const TypeRessource& R, bool AAvecIndicatif, bool AAvecMentionSMS)
{
    QString t = SansBlancsNiControles(R.Telephone.Portable.Numero);
    // The prefix is only put before a number that is there, so a resource with a prefix alone
    // shows no empty "(+33) ". The emptiness test comes after trimming, so a number made of blanks
    // counts as none.
    if (!t.isEmpty() && AAvecIndicatif && !R.Telephone.Portable.Indicatif.isEmpty())
        t = QLatin1Char('(') + R.Telephone.Portable.Indicatif + QStringLiteral(") ") + t;
    // The SMS mention does not depend on the number: without one it stands alone, and the inner
    // test then leaves out the " - ".
    if (AAvecMentionSMS && R.AvecReceptionSMS) {
        if (!t.isEmpty())
            t += QStringLiteral(" - ");
        t += Txt_(u"SupConstDestinataireSMS");
    }
    return t;
}

// Builds outwards from the name: the first name is appended, then the civility is put in front. An
// empty name stays empty, so neither is ever shown alone. The name itself is not trimmed here;
// CodeEtNom trims the result it takes from this function.
QString NomComplet(TBaseXiOV& ABase, const TypeRessource& R, bool AAvecCivilite, bool AAvecPrenom)
{
    if (R.Genre != TypeGenreRessource::Professeur)
        return QString();
    QString t = R.Nom;
    const QString prenom = SansBlancsNiControles(R.Prenom);
    if (AAvecPrenom && !t.isEmpty() && !prenom.isEmpty())
        t += QLatin1Char(' ') + prenom;
    if (AAvecCivilite) {
        QString civilite;
        // The record holds only the number of the civility; the text is fetched through the base
        // and stays empty if nothing is filled in.
        NomCivilite(ABase, R.NumeroCivilite, civilite);
        if (!t.isEmpty() && !civilite.isEmpty())
            t = civilite + QLatin1Char(' ') + t;
    }
    return t;
}

// The code is the main part and the name depends on the flags. With the code asked but empty, the
// bare name replaces it even if the full name was not asked, so the teacher still shows. With
// neither code nor full name asked, the result is empty.
QString CodeEtNom(TBaseXiOV& ABase, const TypeRessource& R, bool AAvecCode, bool AAvecCivilite, bool AAvecNomComplet,
                  const QString& ASeparateur, bool AAvecPrenom)
{
    if (R.Genre != TypeGenreRessource::Professeur)
        return QString();
    const QString code = AAvecCode ? SansBlancsNiControles(R.Code) : QString();
    QString nom;
    if (AAvecNomComplet)
        nom = SansBlancsNiControles(NomComplet(ABase, R, AAvecCivilite, AAvecPrenom));
    else if (AAvecCode && code.isEmpty())
        nom = SansBlancsNiControles(R.Nom);
    if (code.isEmpty())
        return nom;
    if (nom.isEmpty())
        return code;
    // Separator and name are trimmed together so that an empty separator leaves one blank, not
    // two: code "AB" and name "XY" give "AB XY", and with "-" they give "AB - XY".
    return code + QLatin1Char(' ') + SansBlancsNiControles(ASeparateur + QLatin1Char(' ') + nom);
}

QString Effectif(const TypeRessource& R)
{
    return R.EffectifSaisi == 0 ? QString() : QString::number(R.EffectifSaisi);
}

// Goes with RessourceCourante: helpers that take both a record and its number need the two read at
// the same cursor position, or they would mix the fields of one resource with the links of
// another.
uint32_t NumeroRessourceCourante(TBaseXiOV& ABase)
{
    return ABase.XiRessource()->_Courant()->Numero();
}

// For the forms given a number that need it as well as the record.
template <class F>
QString TexteDeRessourceNumero(TBaseXiOV& ABase, uint32_t ANumero, F&& AConstruire)
{
    TypeRessource r;
    return ABase.XiRessource()->TryGet(ANumero, r) ? AConstruire(r, ANumero) : QString();
}

// Handed to the teacher, group and class queries alike, so that names built by display parameters
// are joined in the same way.
const QString SeparateurNomRessource = QStringLiteral(" - ");

// The two genres for which a partition and a class are looked up; NomPartitionDe and NomClasseDe
// return empty for the others without querying the base.
bool EstPartieOuOption(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

bool EstClasseGroupeOuPartie(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe || EstPartieOuOption(AGenre);
}

QString DateNaissanceDe(const TypeRessource& R)
{
    // A date value of 0 or below stands for no date and must be caught before formatting, or it
    // would print as a real day. The format settings are passed explicitly, so the text does not
    // follow the default ones.
    return R.InfoNaissance.Date.Valeur() > 0.0 ? DateToStr(R.InfoNaissance.Date, FormatSettingsFrancais()) : QString();
}

// Goes from the part's number to its partition's number, then to the partition record. An empty
// result means there is no partition or it cannot be read; a partition that exists without a name
// gets a translated title instead, so the two cases stay distinct.
QString NomPartitionDe(TBaseXiOV& ABase, const TypeRessource& R, uint32_t ANumero)
{
    if (!EstPartieOuOption(R.Genre))
        return QString();
    const uint32_t p = ABase.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ANumero);
    TypePartition partition;
    if (p == 0 || !ABase.XiPartition()->TryGet(p, partition))
        return QString();
    return partition.Nom.isEmpty() ? Txt_(u"SupConstPartitions1") : partition.Nom;
}

// Declared ahead because the two functions call each other: a part's name may include its class,
// and the class's name is built by the same function as the part's.
QString NomClasseDe(TBaseXiOV& ABase, const TypeRessource& R, uint32_t ANumero);

// Prefixes are added from the inside out, so the order of the steps sets the order in the text.
// For a TD with code "C1", name "T1", partition "P" and class "K", all asked, t goes from "C1 T1"
// to "<P> C1 T1" and then "<K> <P> C1 T1".
QString NomClasseGroupePartieDe(TBaseXiOV& ABase, const TypeRessource& R, uint32_t ANumero, bool AAvecCode,
                                bool AAvecPartition,
                                bool AAvecClasse)
{
    if (!EstClasseGroupeOuPartie(R.Genre) || R.Nom.isEmpty())
        return QString();
    QString t;
    if (AAvecCode && !R.Code.isEmpty())
        t = R.Code + QLatin1Char(' ');
    t += R.Nom;
    // Tests for TD alone, so an option never shows its partition here even when asked, while the
    // class prefix below applies to both genres.
    if (R.Genre == TypeGenreRessource::TD && AAvecPartition)
        t = QLatin1Char('<') + NomPartitionDe(ABase, R, ANumero) + QStringLiteral("> ") + t;
    if (EstPartieOuOption(R.Genre) && AAvecClasse)
        t = QLatin1Char('<') + NomClasseDe(ABase, R, ANumero) + QStringLiteral("> ") + t;
    return t;
}

// Finds the class through the relation between resources, then names it with
// NomClasseGroupePartieDe. As all flags are false, that call cannot come back here and the mutual
// recursion ends after one step.
QString NomClasseDe(TBaseXiOV& ABase, const TypeRessource& R, uint32_t ANumero)
{
    if (!EstPartieOuOption(R.Genre))
        return QString();
    const uint32_t classe = TRelationRessources::NumeroClasseDeRessource(ABase, ANumero);
    TypeRessource c;
    if (classe == 0 || !ABase.XiRessource()->TryGet(classe, c))
        return QString();
    return NomClasseGroupePartieDe(ABase, c, classe, false, false, false);
}

// Checks neither the genre nor the existence of the resource: a number without a room group simply
// gives an empty text.
QString NomGroupeDe(TBaseXiOV& ABase, uint32_t ANumero)
{
    const uint32_t groupe = ABase.RequetesSalles()->NumeroGroupeDeSalles(ANumero);
    TypeRessource g;
    return groupe != 0 && ABase.XiRessource()->TryGet(groupe, g) ? g.Nom : QString();
}

// A number of places of the time grid as a time text; ATexte untouched for 0 or a grid without
// hours.
void TexteMaxHeures(TBaseXiOV& ABase, uint32_t APlaces, bool AEnCentiemes, bool AAvecHeuresUnChiffre,
                    const QString& ASeparateur,
                    QString& ATexte)
{
    // Validity of the grid is tested before PlacesParHeure is used as a divisor below.
    const TParametresTemps* temps = ABase.ParametresTemps();
    if (APlaces == 0 || !temps->PlacesParHeureValides())
        return;
    // Widened to 64 bits before the product, since a large count times 3600 would overflow 32
    // bits. With 4 places per hour, 10 places give 10 * 3600 / 4 = 9000 seconds, that is 2 hours
    // 30. A remainder is dropped.
    const int64_t secondes = int64_t(APlaces) * 3600 / int64_t(temps->PlacesParHeure());
    const QString heures = AAvecHeuresUnChiffre ? QStringLiteral("#0") : QStringLiteral("0");
    using F = TCustomTime::TypeFormatHeure;
    // ASeparateur plays no part in hundredths, where the comma is fixed; it counts only for hours
    // and minutes.
    if (AEnCentiemes)
        ATexte = TCustomTime::FormaterHeure(secondes, F::FH_CentiemesHeures, QStringLiteral(","), heures,
                                            QStringLiteral("00"));
    else
        ATexte = TCustomTime::FormaterHeure(secondes, F::FH_HeuresMinutes,
                                            ASeparateur.isEmpty() ? Txt_(u"SupConstH") : ASeparateur, heures,
                                            QStringLiteral("00"));
}

// One hundredth of an hour is 36 seconds. For 1833 the sum is 65988 + 30 = 66018 seconds, or 18 h
// 20 min 18 s, which shows 18 h 20, where the bare value of 18 h 19 min 48 s would show 19
// minutes. The added 30 is less than 36, so the hundredths are not pushed up by it.
void TexteQuotite(int32_t AQuotite, bool AEnCentiemes, bool AAvecFormat, const QString& ASeparateur, QString& ATexte)
{
    if (AQuotite == 0)
        return;
    // Centi-hours to seconds, plus half a minute so that the minutes are rounded.
    const int64_t secondes = int64_t(AQuotite) * 36 + 30;
    const QString heures = AAvecFormat ? QStringLiteral("#0") : QString();
    using F = TCustomTime::TypeFormatHeure;
    if (AEnCentiemes)
        ATexte = TCustomTime::FormaterHeure(secondes, F::FH_CentiemesHeures, QStringLiteral(","), heures);
    else
        ATexte = TCustomTime::FormaterHeure(
            secondes, F::FH_HeuresMinutes, ASeparateur.isEmpty() ? QString(TCustomTime::CaractereHeure()) : ASeparateur,
            heures);
}

// The resource's fields as they are for the time texts; false when it does not exist.
bool LireRessourcePourTexte(TBaseXiOV& ABase, uint32_t ANumero, TypeRessource& R)
{
    // The outcome is a boolean rather than an empty text, as the duration functions must leave
    // ATexte alone for an unknown number. R is only to be read after true.
    return ABase.XiRessource()->TryGet(ANumero, R);
}

// The owner's name comes from the base's table of user copies. No owner and an owner missing from
// that table both give an empty text.
QString NomCopieProprietaire(TBaseXiOV& ABase, const TypeRessource& R)
{
    TypeCopieUtilisateur copie;
    return R.Proprietaire != 0 && ABase.XiCopieUtilisateur()->TryGet(R.Proprietaire, copie) ? copie.Nom
                                                                                                      : QString();
}

QString LibelleCalendrierDe(TBaseXiOV& ABase, const TypeRessource& R)
{
    TypeCalendrier c;
    return R.NumeroCalendrier != 0 && ABase.XiCalendrier()->TryGet(R.NumeroCalendrier, c) ? c.Libelle
                                                                                                     : QString();
}

// An empty address stays empty when masked, so a list still shows which resources have none. The
// stars follow QString's size, which counts UTF-16 units.
QString MasquerEmail(const QString& ATexte, bool AMasque)
{
    return AMasque ? QString(ATexte.size(), QLatin1Char('*')) : ATexte;
}

// Works in two passes: the walk only gathers subject numbers, and the labels are read once these
// are free of duplicates and in order. A resource without subjects gives an empty text.
QString LibellesMatieresDe(TBaseXiOV& ABase, const TypeRessource& R, uint32_t ANumero)
{
    std::vector<uint32_t> matieres;
    (void)ParcourirMatieresDeRessource(ABase,
        R.Genre, ANumero,
        [&](void*) {
            // Takes the subject from the subject table's cursor, which the walk sets for each
            // call, so the number must be read here and not after the walk.
            matieres.push_back(ABase.XiMatiere()->_Courant()->Numero());
            return false;
        },
        nullptr);
    // The sort is there for std::unique, which only drops equal neighbours: 7, 3, 7 becomes 3, 7,
    // 7 and then 3, 7. It does not set the order shown.
    std::sort(matieres.begin(), matieres.end());
    matieres.erase(std::unique(matieres.begin(), matieres.end()), matieres.end());
    QStringList libelles;
    // The index puts the numbers into display order. They were read from this same table just
    // before, hence Get without a test for a missing record.
    for (uint32_t m : ABase.XiMatiere()->FIndexParLibelleEtCodeMatiere->TrierNumeros(matieres))
        libelles << ABase.XiMatiere()->Get(m).Libelle;
    return libelles.join(QStringLiteral(", "));
}

} // namespace

QString IdentifiantRessourceCourante(TBaseXiOV& ABase)
{
    return Identifiant(RessourceCourante(ABase));
}

QString IdentifiantRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return TexteDeRessource(ABase, ANumeroRessource, Identifiant);
}

// Trimmed, unlike PrenomRessourceCouranteBrut, which returns the field as stored.
QString PrenomRessourceCourante(TBaseXiOV& ABase)
{
    return SansBlancsNiControles(RessourceCourante(ABase).Prenom);
}

// Returns the code as stored for any genre, whereas CodeClasseOuGroupeCourant filters on the
// genre.
QString CodeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return TexteDeRessource(ABase, ANumeroRessource, [](const TypeRessource& R) { return R.Code; });
}

QString TelephonePortableCompletCourant(TBaseXiOV& ABase, bool AAvecIndicatif, bool AAvecMentionSMS)
{
    return Portable(RessourceCourante(ABase), AAvecIndicatif, AAvecMentionSMS);
}

QString TelephonePortableComplet(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAvecIndicatif, bool AAvecMentionSMS)
{
    // The flags can be captured by reference because TexteDeRessource runs the lambda before it
    // returns. This holds for the other lambdas passed to it too.
    return TexteDeRessource(ABase, ANumeroRessource,
                            [&](const TypeRessource& R) { return Portable(R, AAvecIndicatif, AAvecMentionSMS); });
}

QString NomCompletRessourceCourante(TBaseXiOV& ABase, bool AAvecCivilite, bool AAvecPrenom)
{
    return NomComplet(ABase, RessourceCourante(ABase), AAvecCivilite, AAvecPrenom);
}

QString NomCompletRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAvecCivilite, bool AAvecPrenom)
{
    return TexteDeRessource(ABase, ANumeroRessource,
                            [&](const TypeRessource& R) { return NomComplet(ABase, R, AAvecCivilite, AAvecPrenom); });
}

QString CodeEtNomProfesseurCourant(TBaseXiOV& ABase, bool AAvecCode, bool AAvecCivilite, bool AAvecNomComplet,
                                   const QString& ASeparateur,
                                   bool AAvecPrenom)
{
    return CodeEtNom(ABase, RessourceCourante(ABase), AAvecCode, AAvecCivilite, AAvecNomComplet, ASeparateur,
                     AAvecPrenom);
}

QString CodeEtNomProfesseur(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAvecCode, bool AAvecCivilite,
                            bool AAvecNomComplet,
                            const QString& ASeparateur, bool AAvecPrenom)
{
    // An unknown number and a resource that is not a teacher both end as an empty text, so the
    // caller cannot tell them apart.
    return TexteDeRessource(ABase, ANumeroRessource, [&](const TypeRessource& R) {
        return CodeEtNom(ABase, R, AAvecCode, AAvecCivilite, AAvecNomComplet, ASeparateur, AAvecPrenom);
    });
}

QString EffectifRessourceCourante(TBaseXiOV& ABase)
{
    return Effectif(RessourceCourante(ABase));
}

QString EffectifRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return TexteDeRessource(ABase, ANumeroRessource, Effectif);
}

// Gives "0" and "1" as they are; the form by number leaves these empty, so the two cannot be
// swapped in a list without changing what it shows.
QString NombreSallesRessourceCourante(TBaseXiOV& ABase)
{
    return QString::number(RessourceCourante(ABase).NombreSalles);
}

QString NombreSallesRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return TexteDeRessource(ABase, ANumeroRessource, [](const TypeRessource& R) {
        return R.NombreSalles > 1 ? QString::number(R.NombreSalles) : QString();
    });
}

QString TitreGenreRessourceEx(uint8_t AGenre)
{
    // Dropping bit 7 lets a byte that carries it pick the same title: 0x83 & 0x7F is 0x03.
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

QString NomRessourceCourante(TBaseXiOV& ABase)
{
    return RessourceCourante(ABase).Nom;
}

QString PrenomRessourceCouranteBrut(TBaseXiOV& ABase)
{
    return RessourceCourante(ABase).Prenom;
}

QString PrenomRessourceBrut(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return TexteDeRessource(ABase, ANumeroRessource, [](const TypeRessource& R) { return R.Prenom; });
}

QString NomJFRessourceCourante(TBaseXiOV& ABase)
{
    return RessourceCourante(ABase).NomJF;
}

QString NomJFRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return TexteDeRessource(ABase, ANumeroRessource, [](const TypeRessource& R) { return R.NomJF; });
}

QString DateNaissanceRessourceCourante(TBaseXiOV& ABase)
{
    return DateNaissanceDe(RessourceCourante(ABase));
}

QString DateNaissanceRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return TexteDeRessource(ABase, ANumeroRessource, DateNaissanceDe);
}

QString EmailRessourceCourante(TBaseXiOV& ABase)
{
    return RessourceCourante(ABase).Email;
}

QString AdresseEmailRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return TexteDeRessource(ABase, ANumeroRessource, [](const TypeRessource& R) { return R.Email; });
}

QString TelephoneFixeRessourceCourante(TBaseXiOV& ABase)
{
    return RessourceCourante(ABase).Telephone.Fixe;
}

QString TelephoneFixeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return TexteDeRessource(ABase, ANumeroRessource, [](const TypeRessource& R) { return R.Telephone.Fixe; });
}

// The stored number with no trimming and no prefix; TelephonePortableCompletCourant gives the form
// composed for display.
QString TelephonePortableRessourceCourante(TBaseXiOV& ABase)
{
    return RessourceCourante(ABase).Telephone.Portable.Numero;
}

QString TelephonePortableRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return TexteDeRessource(ABase, ANumeroRessource,
                            [](const TypeRessource& R) { return R.Telephone.Portable.Numero; });
}

QString IndicatifPortableRessourceCourante(TBaseXiOV& ABase)
{
    return RessourceCourante(ABase).Telephone.Portable.Indicatif;
}

QString IndicatifPortableRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return TexteDeRessource(ABase, ANumeroRessource,
                            [](const TypeRessource& R) { return R.Telephone.Portable.Indicatif; });
}

QString CodeClasseOuGroupeCourant(TBaseXiOV& ABase)
{
    const TypeRessource& r = RessourceCourante(ABase);
    return EstClasseGroupeOuPartie(r.Genre) ? r.Code : QString();
}

// Makes no existence test of its own: the number goes straight to the teacher query, which decides
// the result.
QString NomEnseignantSelonParametres(TBaseXiOV& ABase, uint32_t AProfesseur, const TypeParametresAffichage& AParametres)
{
    return ABase.RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(AProfesseur, AParametres,
                                                                                     SeparateurNomRessource);
}

QString NomClasseOuGroupeSelonParametres(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                         const TypeParametresAffichage& AParametres,
                                         bool AAvecChevrons)
{
    // Works on a copy, as the flag added next must not reach the caller's parameters.
    TypeParametresAffichage parametres = AParametres;
    // Can only add the flag. If the caller's parameters already hold PAI_SansChevrons, passing
    // AAvecChevrons as true does not remove it.
    if (!AAvecChevrons)
        parametres.Inclure(TypeParametreAffichage::PAI_SansChevrons);
    // Existence is tested first so that the genre is only asked for a known number. An unknown
    // number therefore takes the class path below, and its text is whatever that query returns.
    if (ABase.XiRessource()->Existe(ANumeroRessource)
        && ABase.XiRessource()->GenreRessourceNumero(ANumeroRessource) == TypeGenreRessource::Groupe)
        return ABase.RequetesVisuGroupe()->GetNomRegroupementSelonParametres(ANumeroRessource, parametres,
                                                                            SeparateurNomRessource);
    return ABase.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(ANumeroRessource, parametres,
                                                                     SeparateurNomRessource);
}

QString NomClasseOuGroupeSelonParametresCourant(TBaseXiOV& ABase, const TypeParametresAffichage& AParametres,
                                                bool AAvecChevrons)
{
    return NomClasseOuGroupeSelonParametres(ABase, NumeroRessourceCourante(ABase), AParametres, AAvecChevrons);
}

// Record and number are both read from the cursor before the helper runs. The helper may then look
// up the class in the same table while still using the current record, so that lookup must leave
// the cursor where it is.
QString NomClasseGroupePartie(TBaseXiOV& ABase, bool AAvecCode, bool AAvecPartition, bool AAvecClasse)
{
    return NomClasseGroupePartieDe(ABase, RessourceCourante(ABase), NumeroRessourceCourante(ABase), AAvecCode,
                                   AAvecPartition,
                                   AAvecClasse);
}

QString NomPartitionDeRessourceCourante(TBaseXiOV& ABase)
{
    return NomPartitionDe(ABase, RessourceCourante(ABase), NumeroRessourceCourante(ABase));
}

QString NomClasseDeRessourceCourante(TBaseXiOV& ABase)
{
    return NomClasseDe(ABase, RessourceCourante(ABase), NumeroRessourceCourante(ABase));
}

QString NomGroupeDeSallesCourant(TBaseXiOV& ABase)
{
    return NomGroupeDe(ABase, NumeroRessourceCourante(ABase));
}

QString NomGroupeDeSalles(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    // The record itself is unused; going through the lookup makes an unknown number give an empty
    // text before the room query is reached.
    return TexteDeRessourceNumero(ABase, ANumeroRessource,
                                  [&](const TypeRessource&, uint32_t n) { return NomGroupeDe(ABase, n); });
}

// The group is only looked up when asked, and a room without one keeps its bare name rather than
// ending in "()". With name "B12" and group "Labo" the text is "B12 (Labo)".
QString NomSalleAvecGroupe(TBaseXiOV& ABase, bool AAvecGroupe)
{
    const TypeRessource& r = RessourceCourante(ABase);
    if (r.Genre != TypeGenreRessource::Salle || r.Nom.isEmpty())
        return QString();
    const QString groupe = AAvecGroupe ? NomGroupeDe(ABase, NumeroRessourceCourante(ABase)) : QString();
    return groupe.isEmpty() ? r.Nom : r.Nom + QStringLiteral(" (") + groupe + QLatin1Char(')');
}

// A caller that reuses one string over several resources must reset it before each call, or a
// resource with a maximum of 0 would show the text of the one before.
void MaxHeuresJourTexteCourant(TBaseXiOV& ABase, bool AEnCentiemes, bool AAvecHeuresUnChiffre,
                               const QString& ASeparateur, QString& ATexte)
{
    TexteMaxHeures(ABase, RessourceCourante(ABase).MaxHeuresJour, AEnCentiemes, AAvecHeuresUnChiffre, ASeparateur,
                   ATexte);
}

void MaxHeuresJourTexte(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AEnCentiemes, bool AAvecHeuresUnChiffre,
                        const QString& ASeparateur, QString& ATexte)
{
    TypeRessource r;
    if (LireRessourcePourTexte(ABase, ANumeroRessource, r))
        TexteMaxHeures(ABase, r.MaxHeuresJour, AEnCentiemes, AAvecHeuresUnChiffre, ASeparateur, ATexte);
}

// Same path as the daily maximum; both fields count places of the grid, so both texts change with
// the number of places per hour.
void MaxHeuresHebdoTexteCourant(TBaseXiOV& ABase, bool AEnCentiemes, bool AAvecHeuresUnChiffre,
                                const QString& ASeparateur,
                                QString& ATexte)
{
    TexteMaxHeures(ABase, RessourceCourante(ABase).MaxHeuresHebdo, AEnCentiemes, AAvecHeuresUnChiffre, ASeparateur,
                   ATexte);
}

void MaxHeuresHebdoTexte(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AEnCentiemes, bool AAvecHeuresUnChiffre,
                         const QString& ASeparateur, QString& ATexte)
{
    TypeRessource r;
    if (LireRessourcePourTexte(ABase, ANumeroRessource, r))
        TexteMaxHeures(ABase, r.MaxHeuresHebdo, AEnCentiemes, AAvecHeuresUnChiffre, ASeparateur, ATexte);
}

// The quota is already in hundredths of an hour, so the time grid is not consulted; the base
// serves only to reach the record.
void QuotiteServiceTexteCourant(TBaseXiOV& ABase, bool AEnCentiemes, bool AAvecFormat, const QString& ASeparateur,
                                QString& ATexte)
{
    TexteQuotite(RessourceCourante(ABase).QuotiteService, AEnCentiemes, AAvecFormat, ASeparateur, ATexte);
}

void QuotiteServiceTexte(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AEnCentiemes, bool AAvecFormat,
                         const QString& ASeparateur,
                         QString& ATexte)
{
    TypeRessource r;
    if (LireRessourcePourTexte(ABase, ANumeroRessource, r))
        TexteQuotite(r.QuotiteService, AEnCentiemes, AAvecFormat, ASeparateur, ATexte);
}

QString NomProprietaireRessourceCourante(TBaseXiOV& ABase)
{
    return NomCopieProprietaire(ABase, RessourceCourante(ABase));
}

QString NomProprietaireRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return TexteDeRessource(ABase, ANumeroRessource, [&](const TypeRessource& R) { return NomCopieProprietaire(ABase,
                                                                                                               R); });
}

QString NomGroupeProprietaireRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return TexteDeRessource(ABase, ANumeroRessource, [&](const TypeRessource& R) {
        TypeCopieUtilisateur copie;
        TypeCopieGroupeUtilisateur groupe;
        // The order of the tests matters: copie must be filled before its NoCopieGroupe is read,
        // and that number must be non-zero before the group is looked up. A break at any step of
        // the chain from owner to user copy to group copy gives an empty text.
        if (R.Proprietaire == 0 || !ABase.XiCopieUtilisateur()->TryGet(R.Proprietaire,
                                                                       copie) || copie.NoCopieGroupe == 0
            || !ABase.XiCopieGroupeUtilisateur()->TryGet(copie.NoCopieGroupe, groupe))
            return QString();
        return groupe.Nom;
    });
}

QString LibelleCalendrierRessourceCourante(TBaseXiOV& ABase)
{
    return LibelleCalendrierDe(ABase, RessourceCourante(ABase));
}

QString LibelleCalendrierRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return TexteDeRessource(ABase, ANumeroRessource, [&](const TypeRessource& R) { return LibelleCalendrierDe(ABase,
                                                                                                              R); });
}

QString EmailMasque(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AMasque)
{
    // Masking applies to the address of the record found, so an unknown number gives an empty text
    // and no stars.
    return TexteDeRessource(ABase, ANumeroRessource, [&](const TypeRessource& R) { return MasquerEmail(R.Email,
                                                                                                       AMasque); });
}

QString EmailResponsableMasqueCourant(TBaseXiOV& ABase, bool AMasque)
{
    return MasquerEmail(RessourceCourante(ABase).EmailResponsable, AMasque);
}

QString EmailResponsableMasque(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AMasque)
{
    return TexteDeRessource(ABase, ANumeroRessource,
                            [&](const TypeRessource& R) { return MasquerEmail(R.EmailResponsable, AMasque); });
}

QString MatieresRessourceCourante(TBaseXiOV& ABase)
{
    // Uses the form by number, which reads the record again into a local variable, so the walk
    // over the subjects does not work on a reference to the current record.
    return MatieresRessource(ABase, NumeroRessourceCourante(ABase));
}

QString MatieresRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    // The walk needs the genre from the record as well as the number, hence the helper that passes
    // both.
    return TexteDeRessourceNumero(ABase, ANumeroRessource,
                                  [&](const TypeRessource& R, uint32_t n) { return LibellesMatieresDe(ABase, R, n); });
}

} // namespace orv
