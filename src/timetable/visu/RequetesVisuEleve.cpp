/*
 * Gives the display texts of a student: names, address, birth data, dates of entry and exit,
 * classes, groups, hours and user profile, and sorts students by name. Most methods find the
 * record through one lookup that returns null for 0 or an unknown number, and turn null into an
 * empty text. The texts of classes, parts and options share one path: list the numbers, keep those
 * where the student is present at a date, then let the class queries sort and format them. The
 * variants that take weeks instead of a date first reduce the weeks to one date and then call the
 * dated variant.
 */
#include "timetable/visu/RequetesVisuEleve.h"

#include "domain/eleves/Eleve.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Pays.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Locale.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/visu/Messages.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "timetable/visu/TextesVisu.h"
#include "timetable/visu/TriRessource.h"
#include "values/temps/CustomTime.h"

#include <bit>

namespace orv {

namespace {

// The value 0 stands for no date and gives an empty text instead of the calendar day it would
// otherwise be formatted as.
QString DateCourteEleve(TDateTime ADate)
{
    return ADate.Valeur() == 0 ? QString() : DateToStr(ADate, FormatSettingsFrancais());
}

// Eight bytes that compare as the dates do: the number's bits in big-endian order, the sign bit
// set for positive numbers and every bit inverted for negative ones.
void AjouterOctetsDeDate(QByteArray& ACle, TDateTime ADate)
{
    const double valeur = ADate.Valeur() == 0 ? 0.0 : ADate.Valeur(); // -0 sorts as 0
    // The bits of positive doubles already grow with the value, while those of negative ones grow
    // as the value falls, so the two signs need different treatment.
    uint64_t bits = std::bit_cast<uint64_t>(valeur);
    // 1.0 is 3FF0000000000000 and becomes BFF0000000000000; -1.0 is BFF0000000000000 and becomes
    // 400FFFFFFFFFFFFF; 0 becomes 8000000000000000. Compared as unsigned numbers they now come out
    // in the order -1, 0, 1.
    bits = (bits >> 63) != 0 ? ~bits : bits | (uint64_t(1) << 63);
    // The most significant byte is written first, since a comparison byte by byte is decided by
    // the first byte that differs.
    for (int decalage = 56; decalage >= 0; decalage -= 8)
        ACle.append(char(uint8_t(bits >> decalage)));
}

} // namespace

// Keeps plain pointers to tables and queries owned elsewhere; they must stay valid as long as this
// object is used.
TRequetesVisuEleve::TRequetesVisuEleve(TXiEleve* AXiEleve, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                       TXiCivilite* AXiCivilite, TXiLieu* AXiLieu, TXiPays* AXiPays,
                                       TXiCopieUtilisateur* AXiCopieUtilisateur,
                                       TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
                                       TRequetesVisuRessources* ARequetesVisuRessources,
                                       TRequetesVisuClasse* ARequetesVisuClasse, TRequetesVisuGroupe* ARequetesVisuGroupe,
                                       TRequetesEleves* ARequetesEleves, TRequetesElevesCours* ARequetesElevesCours,
                                       TParametresTemps* AParametresTemps)
    : FXiEleve(AXiEleve), FXiRelationRessourceEleve(AXiRelationRessourceEleve), FXiCivilite(AXiCivilite),
      FXiLieu(AXiLieu), FXiPays(AXiPays), FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur), FRequetesVisuRessources(ARequetesVisuRessources),
      FRequetesVisuClasse(ARequetesVisuClasse), FRequetesVisuGroupe(ARequetesVisuGroupe),
      FRequetesEleves(ARequetesEleves), FRequetesElevesCours(ARequetesElevesCours), FParametresTemps(AParametresTemps)
{
}

// Common lookup: null for number 0 and for an unknown number. The result points into the article
// of the table and is not a copy, so it should be used at once rather than kept.
const TypeEleve* TRequetesVisuEleve::Eleve(uint32_t ANumero) const
{
    const TArticle<TypeEleve>* a = ANumero != 0 ? FXiEleve->GetArticle(ANumero) : nullptr;
    return a ? &a->Contenu : nullptr;
}

// Null when there is no student. The address methods below pass the pointer on without testing it
// and leave that case to PieceAdresse.
const TypeAdresse* TRequetesVisuEleve::Adresse(uint32_t ANumero) const
{
    const TypeEleve* e = Eleve(ANumero);
    return e ? &e->Adresse : nullptr;
}

QString TRequetesVisuEleve::StrNom(uint32_t ANumeroEleve) const
{
    const TypeEleve* e = Eleve(ANumeroEleve);
    return e ? e->Nom : QString();
}

// Builds the text from left to right. Civility "M.", name "Durand" and first name "Paul" go
// through "M. ", "M. Durand" and "M. Durand " to "M. Durand Paul".
QString TRequetesVisuEleve::GetNomEtudiantSelonParametres(uint32_t ANumero,
                                                          const TypeParametresAffichage& AParametres) const
{
    using P = TypeParametreAffichage;
    const TypeEleve* e = Eleve(ANumero);
    if (!e)
        return QString();
    QString r;
    if (AParametres.Contient(P::PAI_Civilite)) {
        const QString civilite = StrCiviliteDeNumeroDans(FXiCivilite, e->NumeroCivilite);
        // The space is added only with a civility, so a student without one does not get a leading
        // space.
        if (!civilite.isEmpty())
            r = civilite + QLatin1Char(' ');
    }
    // Capitals apply to the name only; the first name has its own option, which reduces it to
    // initials.
    if (AParametres.Contient(P::PAI_Nom))
        r += AParametres.Contient(P::PAI_EnMajuscule) ? AnsiUpperCase(e->Nom) : e->Nom;
    // The space depends on the text so far, not on whether a first name is asked for: PAI_Nom
    // alone gives "Durand " with a final space.
    if (!r.isEmpty())
        r += QLatin1Char(' ');
    if (AParametres.Contient(P::PAI_Prenom))
        r += AParametres.Contient(P::PAI_InitialeDuPrenom) ? InitialesDuPrenom(e->Prenom) : e->Prenom;
    return r;
}

// Sorts with one byte key per student, made of the collation keys of name and first name followed
// by the date of birth. The texts are thus converted once per student and not at each comparison.
// If a key cannot be made, the index of the table sorts the list instead.
std::vector<uint32_t>
TRequetesVisuEleve::TrierElevesParNomPrenomEtDateNaissance(const std::vector<uint32_t>& ANumeros) const
{
    // The two vectors run in parallel: cles[i] is the key of student numeros[i]. A number is
    // therefore added only once its key is complete.
    std::vector<QByteArray> cles;
    std::vector<uint32_t> numeros;
    cles.reserve(ANumeros.size());
    numeros.reserve(ANumeros.size());
    for (uint32_t n : ANumeros) {
        const TypeEleve* e = Eleve(n);
        // Unknown numbers are left out, so the result can be shorter than ANumeros.
        if (!e)
            continue;
        QByteArray& cle = cles.emplace_back();
        // One failed key is enough to give up on all of them, because a list sorted partly by keys
        // and partly by the index would have no consistent order. The index gets the full original
        // list, and the keys made so far are dropped.
        if (!AjouterCleCollation(cle, e->Nom) || !AjouterCleCollation(cle, e->Prenom))
            return FXiEleve->FIndexParNomPrenomEtDateNaissance->TrierNumeros(ANumeros);
        // The date comes last in the key, so it matters only between students whose name and first
        // name compare equal.
        AjouterOctetsDeDate(cle, e->InfoNaissance.Date);
        numeros.push_back(n);
    }
    // The keys are all made before any view of them is taken.
    std::vector<TypeCleOctetsNumero> octets;
    octets.reserve(cles.size());
    // QByteArrayView does not own its bytes: cles must be neither changed nor destroyed until the
    // order has been computed.
    for (size_t i = 0; i < cles.size(); ++i)
        octets.push_back({QByteArrayView(cles[i]), numeros[i]});
    std::vector<uint32_t> r;
    r.reserve(octets.size());
    // The order is given as positions in octets, not as student numbers. With the numbers 7 and 3
    // and the order 1, 0, the result is 3, 7.
    for (uint32_t position : OrdreDesClesOctets(octets))
        r.push_back(octets[position].Numero);
    return r;
}

QString TRequetesVisuEleve::StrNomElevesSelonParametres(const std::vector<uint32_t>& ATableauNumeros,
                                                        const TypeParametresAffichage& AParametres) const
{
    QStringList textes;
    // The texts follow the order of the sort, not that of the caller, and each one is looked up
    // again by its number.
    for (uint32_t n : TrierElevesParNomPrenomEtDateNaissance(ATableauNumeros))
        textes.append(GetNomEtudiantSelonParametres(n, AParametres));
    return JoindreTextes(textes);
}

// Works on a record the caller already holds, without looking the student up; the overload by
// number finds the record and comes here.
QString TRequetesVisuEleve::StrNomEtPrenom(const TypeEleve& AEleve, TypeModeNomEtPrenom AModeNomEtPrenom) const
{
    return NomEtPrenomSelonMode(StrCiviliteDeNumeroDans(FXiCivilite, AEleve.NumeroCivilite), AEleve.Nom, AEleve.Prenom,
                                AModeNomEtPrenom);
}

QString TRequetesVisuEleve::StrNomEtPrenom(uint32_t ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) const
{
    const TypeEleve* e = Eleve(ANumero);
    return e ? StrNomEtPrenom(*e, AModeNomEtPrenom) : QString();
}

QString TRequetesVisuEleve::StrCivilite(uint32_t ANumero) const
{
    const TypeEleve* e = Eleve(ANumero);
    return e ? StrCiviliteDeNumeroDans(FXiCivilite, e->NumeroCivilite) : QString();
}

// The methods for the address differ only in the piece they ask for. The table of places and the
// table of countries are passed each time, whichever piece is wanted.
QString TRequetesVisuEleve::StrAdresse1(uint32_t ANumero) const
{
    return PieceAdresse(Adresse(ANumero), TypePieceAdresse::Adresse1, FXiLieu, FXiPays);
}

QString TRequetesVisuEleve::StrAdresse2(uint32_t ANumero) const
{
    return PieceAdresse(Adresse(ANumero), TypePieceAdresse::Adresse2, FXiLieu, FXiPays);
}

QString TRequetesVisuEleve::StrAdresse3(uint32_t ANumero) const
{
    return PieceAdresse(Adresse(ANumero), TypePieceAdresse::Adresse3, FXiLieu, FXiPays);
}

QString TRequetesVisuEleve::StrAdresse4(uint32_t ANumero) const
{
    return PieceAdresse(Adresse(ANumero), TypePieceAdresse::Adresse4, FXiLieu, FXiPays);
}

QString TRequetesVisuEleve::StrCodePostal(uint32_t ANumero) const
{
    return PieceAdresse(Adresse(ANumero), TypePieceAdresse::CodePostal, FXiLieu, FXiPays);
}

QString TRequetesVisuEleve::StrVille(uint32_t ANumero) const
{
    return PieceAdresse(Adresse(ANumero), TypePieceAdresse::Ville, FXiLieu, FXiPays);
}

// Always empty: the student number is not even read.
QString TRequetesVisuEleve::StrDepartement(uint32_t) const
{
    return QString();
}

QString TRequetesVisuEleve::StrPays(uint32_t ANumero) const
{
    return PieceAdresse(Adresse(ANumero), TypePieceAdresse::Pays, FXiLieu, FXiPays);
}

// The place of birth is a number of its own in the birth data, independent of the address.
QString TRequetesVisuEleve::StrLieuNaissance(uint32_t ANumeroEleve) const
{
    const TypeEleve* e = Eleve(ANumeroEleve);
    return e ? StrLieuDeNumeroDans(FXiLieu, e->InfoNaissance.NumeroLieu) : QString();
}

QString TRequetesVisuEleve::StrNationalite(uint32_t ANumeroEleve) const
{
    const TypeEleve* e = Eleve(ANumeroEleve);
    // Nationalite holds the number of a country, and the text is the nationality stored with that
    // country, not its name. The number 0 means none and is not looked up.
    const TArticle<TypePays>* p =
        e && e->InfoNaissance.Nationalite != 0 ? FXiPays->GetArticle(e->InfoNaissance.Nationalite) : nullptr;
    return p ? p->Contenu.Nationalite : QString();
}

// The choice between the password and its masked form is left to MotDePasseMasque; an unknown
// student gives an empty text in both cases.
QString TRequetesVisuEleve::StrMotDePasse(uint32_t ANumero, bool AAvecMasque) const
{
    const TypeEleve* e = Eleve(ANumero);
    return e ? MotDePasseMasque(e->MotDePasse, AAvecMasque) : QString();
}

// Entry into one class or part as seen from ADateReference. A result of 0 from the table becomes
// an empty text, as in the three methods that follow.
QString TRequetesVisuEleve::StrDateEntree(uint32_t ANumeroEleve, uint32_t ANumeroPromo, TDateTime ADateReference) const
{
    return DateCourteEleve(FXiRelationRessourceEleve->DateEntreeEtudiantDansLaPromo(ANumeroEleve, ANumeroPromo, ADateReference));
}

QString TRequetesVisuEleve::StrDateSortie(uint32_t ANumeroEleve, uint32_t ANumeroPromo, TDateTime ADateReference) const
{
    return DateCourteEleve(FXiRelationRessourceEleve->DateSortieEtudiantDansLaPromo(ANumeroEleve, ANumeroPromo, ADateReference));
}

// Takes no reference date: the table is asked for the last entry.
QString TRequetesVisuEleve::StrDerniereDateEntree(uint32_t ANumeroEleve, uint32_t ANumeroPromo) const
{
    return DateCourteEleve(FXiRelationRessourceEleve->DerniereDateEntreeEtudiantDansLaPromo(ANumeroEleve, ANumeroPromo));
}

QString TRequetesVisuEleve::StrDerniereDateSortie(uint32_t ANumeroEleve, uint32_t ANumeroPromo) const
{
    return DateCourteEleve(FXiRelationRessourceEleve->DerniereDateSortieEtudiantDansLaPromo(ANumeroEleve, ANumeroPromo));
}

// Lists all the classes of the student, without a test of presence at a date. Names A, B and C
// give "A, B, C", or with AAvecET "A, B" followed by the word from Visu_RS_Et and "C".
QString TRequetesVisuEleve::StrDiplomesEleveNumero(uint32_t ANumeroEleve, bool AAvecET) const
{
    // Copied into a vector so that the loop can tell which class is the last.
    std::vector<uint32_t> classes;
    for (uint32_t c : FXiRelationRessourceEleve->ListeClassesDeLEleve(ANumeroEleve))
        classes.push_back(c);
    QString r;
    for (size_t i = 0; i < classes.size(); ++i) {
        const QString nom = FRequetesVisuRessources->StrNomRessource(classes[i]);
        // The first name that is not empty starts the text without a separator. This comes before
        // the test for the last class, so a single class never gets the linking word.
        if (r.isEmpty())
            r = nom;
        else if (AAvecET && i + 1 == classes.size())
            r += QLatin1Char(' ') + LoadResString(Visu_RS_Et) + QLatin1Char(' ') + nom;
        else
            r += QStringLiteral(", ") + nom;
    }
    return r;
}

// Stands for a range of weeks by its end: the last worked day of its last week. If the last worked
// day is a Friday, weeks 1 to 3 give the Friday of week 3.
TDateTime TRequetesVisuEleve::DateDuDomaine(TypeDomaine ADomaine) const
{
    return TJourOV::DateDuJourOVEtDeLaSemaineNumero(FParametresTemps->JoursOuvres().RecupererLeDernierJourOuvre(),
                                                    int32_t(ADomaine.DerniereSemaine()),
                                                    FParametresTemps->PremiereDate());
}

// Shared end of the three dated methods below. Presence is tested here, before the formatting,
// because the class queries receive only numbers and do not know which student is meant.
QString TRequetesVisuEleve::StrPromotionsPresentes(uint32_t ANumero, const std::vector<uint32_t>& AListe,
                                                   TDateTime ADate, const TypeParametresAffichage& AParamsAffichage,
                                                   const TypeParamsChampTri& AParamsTri,
                                                   TypeGenreAffichage AGenreAffichage) const
{
    std::vector<uint32_t> presentes;
    // Keeps the order of AListe; the sort asked for by AParamsTri is done by the class queries.
    for (uint32_t p : AListe)
        if (FRequetesEleves->LEleveEstPresentDansLaPromoALaDate(ANumero, p, ADate))
            presentes.push_back(p);
    return FRequetesVisuClasse->StrPromotionsTDOptsSelonParams(presentes, AParamsAffichage, AParamsTri, AGenreAffichage,
                                                               QStringLiteral(" - "));
}

namespace {

// Copies the numbers of any iterable set into a vector, so that StrPromotionsPresentes needs only
// one parameter type for the classes, the parts and the options.
template <class E>
std::vector<uint32_t> NumerosEnsembleEleve(const E& AEnsemble)
{
    std::vector<uint32_t> r;
    for (uint32_t n : AEnsemble)
        r.push_back(n);
    return r;
}

} // namespace

// The table gives the classes of the student without regard to the date, and ADate is applied
// afterwards by StrPromotionsPresentes. The methods for parts and options differ only in the list
// they start from.
QString TRequetesVisuEleve::StrClassesDeLEleveNumero(uint32_t ANumero, TDateTime ADate,
                                                     const TypeParametresAffichage& AParamsAffichage,
                                                     const TypeParamsChampTri& AParamsTri,
                                                     TypeGenreAffichage AGenreAffichage) const
{
    return StrPromotionsPresentes(ANumero, NumerosEnsembleEleve(FXiRelationRessourceEleve->ListeClassesDeLEleve(ANumero)),
                                  ADate, AParamsAffichage, AParamsTri, AGenreAffichage);
}

QString TRequetesVisuEleve::StrTDsDeLEleveNumero(uint32_t ANumero, TDateTime ADate,
                                                 const TypeParametresAffichage& AParamsAffichage,
                                                 const TypeParamsChampTri& AParamsTri,
                                                 TypeGenreAffichage AGenreAffichage) const
{
    return StrPromotionsPresentes(ANumero, NumerosEnsembleEleve(FXiRelationRessourceEleve->ListeTDDeLEleve(ANumero)),
                                  ADate, AParamsAffichage, AParamsTri, AGenreAffichage);
}

QString TRequetesVisuEleve::StrOptionsDeLEleveNumero(uint32_t ANumero, TDateTime ADate,
                                                     const TypeParametresAffichage& AParamsAffichage,
                                                     const TypeParamsChampTri& AParamsTri,
                                                     TypeGenreAffichage AGenreAffichage) const
{
    return StrPromotionsPresentes(ANumero, NumerosEnsembleEleve(FXiRelationRessourceEleve->ListeOptionsDeLEleve(ANumero)),
                                  ADate, AParamsAffichage, AParamsTri, AGenreAffichage);
}

// Presence is judged at the single date given by DateDuDomaine, not over the whole range: a class
// left before the last worked day of the last week is not shown.
QString TRequetesVisuEleve::StrClassesDeLEleveNumero(uint32_t ANumero, TypeDomaine ADomaine,
                                                     const TypeParametresAffichage& AParamsAffichage,
                                                     const TypeParamsChampTri& AParamsTri,
                                                     TypeGenreAffichage AGenreAffichage) const
{
    return StrClassesDeLEleveNumero(ANumero, DateDuDomaine(ADomaine), AParamsAffichage, AParamsTri, AGenreAffichage);
}

QString TRequetesVisuEleve::StrTDsDeLEleveNumero(uint32_t ANumero, TypeDomaine ADomaine,
                                                 const TypeParametresAffichage& AParamsAffichage,
                                                 const TypeParamsChampTri& AParamsTri,
                                                 TypeGenreAffichage AGenreAffichage) const
{
    return StrTDsDeLEleveNumero(ANumero, DateDuDomaine(ADomaine), AParamsAffichage, AParamsTri, AGenreAffichage);
}

QString TRequetesVisuEleve::StrOptionsDeLEleveNumero(uint32_t ANumero, TypeDomaine ADomaine,
                                                     const TypeParametresAffichage& AParamsAffichage,
                                                     const TypeParamsChampTri& AParamsTri,
                                                     TypeGenreAffichage AGenreAffichage) const
{
    return StrOptionsDeLEleveNumero(ANumero, DateDuDomaine(ADomaine), AParamsAffichage, AParamsTri, AGenreAffichage);
}

// The query already takes the date, so the groups need no test of presence here, unlike the
// classes.
QString TRequetesVisuEleve::StrGroupesDeLEleveNumero(uint32_t ANumero, TDateTime ADate,
                                                     const TypeParametresAffichage& AParamsAffichage,
                                                     const TypeParamsChampTri& AParamsTri) const
{
    return FRequetesVisuGroupe->StrNomRegroupementsSelonParametres(
        FRequetesEleves->ListeGroupesDeLEleveNumero(ANumero, ADate), AParamsAffichage, AParamsTri,
        QStringLiteral(" - "));
}

// Uses the same end-of-range date as the classes, so that groups and classes shown for the same
// weeks describe the same day.
QString TRequetesVisuEleve::StrGroupesDeLEleveNumero(uint32_t ANumero, TypeDomaine ADomaine,
                                                     const TypeParametresAffichage& AParamsAffichage,
                                                     const TypeParamsChampTri& AParamsTri) const
{
    return StrGroupesDeLEleveNumero(ANumero, DateDuDomaine(ADomaine), AParamsAffichage, AParamsTri);
}

QString TRequetesVisuEleve::StrVolumeHoraire(uint32_t ANumeroEleve, TypeDomaine ADomaine) const
{
    const int64_t minutes = FRequetesElevesCours->VolumeHoraireEleve(int32_t(ANumeroEleve), ADomaine);
    QString r;
    // The volume is in minutes and the text is made from seconds, hence the factor 60: 90 minutes
    // are passed as 5400. The product is computed in 64 bits.
    TCustomTime::TempsEnChaine(minutes * 60, QStringLiteral(" "), false, false, r, QString(), false);
    return r;
}

// Follows two links: from the student to the copy of a user through Proprietaire, then to the copy
// of that user's group, whose name is the result. The student is read with Get and not through
// Eleve(), so number 0 has no special treatment here.
QString TRequetesVisuEleve::StrProfilUtilisateurDEleveNumero(uint32_t ANumero) const
{
    const TypeEleve e = FXiEleve->Get(ANumero);
    // A link of 0 means there is none. It is tested at both steps, before the number is used to
    // read the next table, and gives an empty text.
    if (e.Proprietaire == 0)
        return QString();
    const TypeCopieUtilisateur copie = FXiCopieUtilisateur->Get(e.Proprietaire);
    if (copie.NoCopieGroupe == 0)
        return QString();
    return FXiCopieGroupeUtilisateur->Get(copie.NoCopieGroupe).Nom;
}

} // namespace orv
