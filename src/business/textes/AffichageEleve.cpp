/*
 * Reads student records from the table of the base handed in and turns their fields into texts,
 * number lists and counts. Most texts come in pairs generated by one macro: one form reads the
 * article under the cursor, the other copies a record by number, and both evaluate the same
 * expression. Fields that hold the number of a civility, country, place or modality are resolved
 * through the other tables. Look-ups by identifier share one search that narrows through an index
 * and then compares exactly. The extraction flag is changed on a copy of the record, which is then
 * written back whole.
 */
#include "business/textes/AffichageEleve.h"

#include "business/textes/Civilites.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/eleves/Eleve.h"
#include "domain/referentiel/Lieu.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuEleve.h"

namespace orv {

namespace {

// A student is of age once more than this many days have passed since the birth.
constexpr double JoursMajorite = 6575.0;

TXiEleve* TableEleves(TBaseXiOV& ABase)
{
    return ABase.XiEleve();
}

// Gives a reference into the cursor's article, not a copy, so callers use it at once while the
// cursor still stands there.
const TypeEleve& EleveCourant(TBaseXiOV& ABase)
{
    return TableEleves(ABase)->_Courant()->Contenu;
}

// AConstruire(record) for a student by number; empty for a number that is not a student.
template <class F>
void TexteDEleve(TBaseXiOV& ABase, uint32_t ANumero, QString& ATexte, F&& AConstruire)
{
    // The record is read into a local, so the student cursor takes no part. The else branch
    // matters because ATexte may still hold the text of the previous student.
    TypeEleve e;
    if (TableEleves(ABase)->TryGet(ANumero, e))
        ATexte = AConstruire(e);
    else
        ATexte.clear();
}

QString NomPrenom(const TypeEleve& E)
{
    return E.Prenom.isEmpty() ? E.Nom : E.Nom + QLatin1Char(' ') + E.Prenom;
}

QString CiviliteDe(TBaseXiOV& ABase, const TypeEleve& E)
{
    // NomCivilite answers through an output parameter. This wrapper and the similar ones below
    // return the text instead, so that it can stand as an expression in the macro.
    QString t;
    NomCivilite(ABase, E.NumeroCivilite, t);
    return t;
}

QString DateDe(const TypeEleve& E)
{
    // A value of 0 or less stands for an unknown birth date, the same test as in
    // TexteMajoriteEleveAu. The format settings are passed explicitly so that the text does not
    // follow the default ones.
    return E.InfoNaissance.Date.Valeur() > 0 ? DateToStr(E.InfoNaissance.Date, FormatSettingsFrancais()) : QString();
}

QString LieuDe(TBaseXiOV& ABase, uint32_t ALieu)
{
    return ABase.XiLieu()->GetLibelle(ALieu);
}

QString NationaliteDe(TBaseXiOV& ABase, const TypeEleve& E)
{
    QString t;
    NationalitePays(ABase, E.InfoNaissance.Nationalite, t);
    return t;
}

QString ModaliteDe(TBaseXiOV& ABase, const TypeEleve& E)
{
    QString t;
    LibelleModaliteAdmission(ABase, E.InfoAnnee.NumeroModaliteAdmission, t);
    return t;
}

QString PaysDe(TBaseXiOV& ABase, const TypeEleve& E)
{
    QString t;
    LibellePays(ABase, E.Adresse.NumeroPays, t);
    return t;
}

QString SexeDe(const TypeEleve& E, bool ALong)
{
    if (ALong)
        return E.InfoNaissance.Sexe ? Txt_(u"SupAffEleveFeminin") : Txt_(u"SupAffEleveMasculin");
    return E.InfoNaissance.Sexe ? Txt_(u"SupAffEleveF") : Txt_(u"SupAffEleveM");
}

// The student whose field (read by AChamp) is exactly the text, among those the index finds
// equal to it (the index ignores case). An empty login (connection or CAS identifier) names
// nobody: every student without one would otherwise answer it.
template <class F>
uint32_t EleveParChamp(TBaseXiOV& ABase, TIndexComparaison<TypeEleve>* AIndex, const QString& ATexte, F&& AChamp)
{
    // The indexes are recognised by pointer. An empty text given with FIndexParIdentifiant is not
    // stopped here and goes on to the search.
    if (ATexte.isEmpty()
        && (AIndex == TableEleves(ABase)->FIndexParIdentifiantConnexion
            || AIndex == TableEleves(ABase)->FIndexParIdentifiantCAS))
        return 0;
    TypeEleve masque;
    // AChamp must return a reference: the same accessor writes the searched text into the mask
    // here and reads the field of each article found below.
    AChamp(masque) = ATexte;
    // With "dupont1" searched and the index giving student 4 ("Dupont1") then student 9
    // ("dupont1"), 4 is rejected by the exact comparison and 9 is returned.
    for (TArticle<TypeEleve>* a : AIndex->TrouverArticles(masque))
        if (AChamp(a->Contenu) == ATexte)
            return a->FNumero;
    return 0;
}

// AEleve is taken by value on purpose: the current student arrives as a reference into the table's
// own article, and EstExtrait is also a key of the visible/extracted index. The flag is set on the
// copy and the table makes the change itself through ModifierArticle.
bool EcrireExtraction(TBaseXiOV& ABase, uint32_t ANumero, TypeEleve AEleve, bool AValeur)
{
    AEleve.EstExtrait = AValeur;
    return TableEleves(ABase)->ModifierArticle(ANumero, AEleve);
}

} // namespace

// Expression may use E, the record, and ABase, since both bodies give them the same names. The
// conversion to QString makes the lambda return a text of its own, which outlives the local record
// in TexteDEleve. A comma in Expression must stay inside parentheses, or the preprocessor takes it
// for a new argument.
#define ORV_TEXTE_ELEVE(Courant, ParNumero, Expression)                                          \
    void Courant(TBaseXiOV& ABase, QString& ATexte)                                              \
    {                                                                                            \
        const TypeEleve& E = EleveCourant(ABase);                                                \
        ATexte = (Expression);                                                                   \
    }                                                                                            \
    void ParNumero(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte)                     \
    {                                                                                            \
        TexteDEleve(ABase, ANumeroEleve, ATexte, [&](const TypeEleve& E) { return QString(Expression); }); \
    }

// Both names are written out because they do not all follow one pattern: DateNaissanceEleveCourant
// goes with TexteDateEleve. Each new line also needs its two declarations in the header. The birth
// place and the town are both numbers in the same place table.
ORV_TEXTE_ELEVE(NomPrenomEleveCourant, NomPrenomEleve, NomPrenom(E))
ORV_TEXTE_ELEVE(PrenomEleveCourant, PrenomEleve, E.Prenom)
ORV_TEXTE_ELEVE(IdentifiantEleveCourant, IdentifiantEleve, E.Identifiant)
ORV_TEXTE_ELEVE(CiviliteEleveCourant, CiviliteEleve, CiviliteDe(ABase, E))
ORV_TEXTE_ELEVE(NumeroNationalEleveCourant, NumeroNationalEleve, E.NumeroNational)
ORV_TEXTE_ELEVE(DateNaissanceEleveCourant, TexteDateEleve, DateDe(E))
ORV_TEXTE_ELEVE(LieuNaissanceEleveCourant, LieuNaissanceEleve, LieuDe(ABase, E.InfoNaissance.NumeroLieu))
ORV_TEXTE_ELEVE(NationaliteEleveCourant, NationaliteEleve, NationaliteDe(ABase, E))
ORV_TEXTE_ELEVE(ModaliteAdmissionEleveCourant, ModaliteAdmissionEleve, ModaliteDe(ABase, E))
ORV_TEXTE_ELEVE(VilleEleveCourant, VilleEleve, LieuDe(ABase, E.Adresse.Ville))
ORV_TEXTE_ELEVE(PaysAdresseEleveCourant, PaysAdresseEleve, PaysDe(ABase, E))
ORV_TEXTE_ELEVE(TelephoneFixeEleveCourant, TelephoneFixeEleve, E.Telephone.Fixe)
ORV_TEXTE_ELEVE(NumeroPortableEleveCourant, NumeroPortableEleve, E.Telephone.Portable.Numero)
ORV_TEXTE_ELEVE(IndicatifPortableEleveCourant, IndicatifPortableEleve, E.Telephone.Portable.Indicatif)
ORV_TEXTE_ELEVE(EmailEleveCourant, EmailEleve, E.Email)

#undef ORV_TEXTE_ELEVE

void NomEleveCourant(TBaseXiOV& ABase, QString& ATexte)
{
    // Goes through the number because the name comes from a query that takes one, not from the
    // record's Nom field.
    NomEleve(ABase, TableEleves(ABase)->_Courant()->Numero(), ATexte);
}

void NomEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte)
{
    // The record only serves to test that the number exists; StrNom is not called for a number
    // that is not a student.
    TypeEleve e;
    ATexte = TableEleves(ABase)->TryGet(ANumeroEleve, e) ? ABase.RequetesVisuEleve()->StrNom(ANumeroEleve) : QString();
}

void SexeEleveCourant(TBaseXiOV& ABase, bool ALong, QString& ATexte)
{
    ATexte = SexeDe(EleveCourant(ABase), ALong);
}

void SexeEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte)
{
    TexteDEleve(ABase, ANumeroEleve, ATexte, [](const TypeEleve& E) { return SexeDe(E, false); });
}

void TexteMajoriteEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, QString& ATexte)
{
    TexteMajoriteEleveAu(ABase, ANumeroEleve, Date(), ATexte);
}

void TexteMajoriteEleveAu(TBaseXiOV& ABase, uint32_t ANumeroEleve, const TDateTime& AAujourdhui, QString& ATexte)
{
    TypeEleve e;
    // Dates are compared as day counts: a birth at 30000 gives no text at 36575 (a difference of
    // exactly 6575) and gives it at 36576. Without the test on 0, a student with no birth date
    // would count as of age, since today's day count alone exceeds 6575.
    const bool majeur = TableEleves(ABase)->TryGet(ANumeroEleve, e) && e.InfoNaissance.Date.Valeur() > 0
                        && AAujourdhui.Valeur() - e.InfoNaissance.Date.Valeur() > JoursMajorite;
    ATexte = majeur ? Txt_(u"SupAffEleveMajeur") : QString();
}

void DiplomesEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, bool AAvecET, QString& ATexte)
{
    ATexte = ABase.RequetesVisuEleve()->StrDiplomesEleveNumero(ANumeroEleve, AAvecET);
}

std::vector<uint32_t> ListeTousLesEleves(TBaseXiOV& ABase)
{
    return NumerosTousLesEleves(ABase);
}

std::vector<uint32_t> NumerosTousLesEleves(TBaseXiOV& ABase)
{
    std::vector<uint32_t> r;
    // The iterator starts before the first article, hence Avancer before each read. Positions
    // without an article are skipped, and the final sort gives ascending numbers whatever the
    // order of the index.
    TypeIter<TypeEleve> it = TableEleves(ABase)->IndexCreation()->FromStart();
    while (it.Avancer())
        if (it.FArticle)
            r.push_back(it.FArticle->FNumero);
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<uint32_t> NumerosElevesVisualisables(TBaseXiOV& ABase, bool AEstExtrait)
{
    TypeEleve masque;
    masque.EstVisualisable = true;
    masque.EstExtrait = AEstExtrait;
    // The 2 limits the comparison to the first two keys, visible and extracted. The empty names of
    // the mask therefore do not filter anything, and the index order supplies the sort by name.
    return TableEleves(ABase)->FIndexParVisualisableExtraitNomEtPrenom->TrouverNumeros(masque, 2);
}

uint32_t NombreEleves(TBaseXiOV& ABase, int32_t AMode)
{
    TIndexComparaison<TypeEleve>* index = TableEleves(ABase)->FIndexParVisualisableExtraitNomEtPrenom;
    TypeEleve masque;
    masque.EstVisualisable = true;
    masque.EstExtrait = true;
    // The mode sets how many keys of the mask count; with 1, EstExtrait is ignored. For 10
    // students, 7 of them visible and 3 of those extracted, mode 1 gives 7, mode 2 gives 3 and any
    // other value gives 10.
    switch (AMode) {
    case 1:
        return index->NombreArticlesEgaux(masque, 1);
    case 2:
        return index->NombreArticlesEgaux(masque, 2);
    default:
        return TableEleves(ABase)->NombreArticles();
    }
}

uint32_t EleveParIdentifiant(TBaseXiOV& ABase, const QString& AIdentifiant)
{
    return EleveParChamp(ABase, TableEleves(ABase)->FIndexParIdentifiant, AIdentifiant,
                         [](auto& E) -> QString& { return E.Identifiant; });
}

uint32_t EleveParIdentifiantCAS(TBaseXiOV& ABase, const QString& AIdentifiantCAS)
{
    return EleveParChamp(ABase, TableEleves(ABase)->FIndexParIdentifiantCAS, AIdentifiantCAS,
                         [](auto& E) -> auto& { return E.IdentifiantCAS; });
}

uint32_t EleveParIdentifiantConnexion(TBaseXiOV& ABase, const QString& AIdentifiantConnexion)
{
    return EleveParChamp(ABase, TableEleves(ABase)->FIndexParIdentifiantConnexion, AIdentifiantConnexion,
                         [](auto& E) -> auto& { return E.IdentifiantConnexion; });
}

bool EleveExcluDeLaSuppression()
{
    return false;
}

bool ModifierEstExtraitEleveCourant(TBaseXiOV& ABase, bool AValeur)
{
    // Number and content are read from the same cursor position, so the record is written back to
    // the article it came from.
    return EcrireExtraction(ABase, TableEleves(ABase)->_Courant()->Numero(), EleveCourant(ABase), AValeur);
}

bool ModifierExtractionEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, bool AValeur)
{
    TypeEleve e;
    // The && stops at a number that is not a student, so nothing is written and the answer is
    // false.
    return TableEleves(ABase)->TryGet(ANumeroEleve, e) && EcrireExtraction(ABase, ANumeroEleve, e, AValeur);
}

} // namespace orv
