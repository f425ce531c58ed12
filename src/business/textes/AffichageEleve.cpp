#include "business/textes/AffichageEleve.h"

#include "business/parcours/BaseCourante.h"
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

TXiEleve* TableEleves()
{
    return BaseOVCourante().XiEleve();
}

const TypeEleve& EleveCourant()
{
    return TableEleves()->_Courant()->Contenu;
}

// AConstruire(record) for a student by number; empty for a number that is not a student.
template <class F>
void TexteDEleve(uint32_t ANumero, QString& ATexte, F&& AConstruire)
{
    TypeEleve e;
    if (TableEleves()->TryGet(ANumero, e))
        ATexte = AConstruire(e);
    else
        ATexte.clear();
}

QString NomPrenom(const TypeEleve& E)
{
    return E.Prenom.isEmpty() ? E.Nom : E.Nom + QLatin1Char(' ') + E.Prenom;
}

QString CiviliteDe(const TypeEleve& E)
{
    QString t;
    NomCivilite(E.NumeroCivilite, t);
    return t;
}

QString DateDe(const TypeEleve& E)
{
    return E.InfoNaissance.Date.Valeur() > 0 ? DateToStr(E.InfoNaissance.Date, FormatSettingsFrancais()) : QString();
}

QString LieuDe(uint32_t ALieu)
{
    return BaseOVCourante().XiLieu()->GetLibelle(ALieu);
}

QString NationaliteDe(const TypeEleve& E)
{
    QString t;
    NationalitePays(E.InfoNaissance.Nationalite, t);
    return t;
}

QString ModaliteDe(const TypeEleve& E)
{
    QString t;
    LibelleModaliteAdmission(E.InfoAnnee.NumeroModaliteAdmission, t);
    return t;
}

QString PaysDe(const TypeEleve& E)
{
    QString t;
    LibellePays(E.Adresse.NumeroPays, t);
    return t;
}

QString SexeDe(const TypeEleve& E, bool ALong)
{
    if (ALong)
        return E.InfoNaissance.Sexe ? Txt_(u"SupAffEleveFeminin") : Txt_(u"SupAffEleveMasculin");
    return E.InfoNaissance.Sexe ? Txt_(u"SupAffEleveF") : Txt_(u"SupAffEleveM");
}

// The student whose field (read by AChamp) is exactly the text, among those the index finds
// equal to it (the index ignores case).
template <class F>
uint32_t EleveParChamp(TIndexComparaison<TypeEleve>* AIndex, const QString& ATexte, F&& AChamp)
{
    if (ATexte.isEmpty() && AIndex == TableEleves()->FIndexParIdentifiantConnexion)
        return 0;
    TypeEleve masque;
    AChamp(masque) = ATexte;
    for (TArticle<TypeEleve>* a : AIndex->TrouverArticles(masque))
        if (AChamp(a->Contenu) == ATexte)
            return a->FNumero;
    return 0;
}

bool EcrireExtraction(uint32_t ANumero, TypeEleve AEleve, bool AValeur)
{
    AEleve.EstExtrait = AValeur;
    return TableEleves()->ModifierArticle(ANumero, AEleve);
}

} // namespace

#define ORV_TEXTE_ELEVE(Courant, ParNumero, Expression)                                          \
    void Courant(QString& ATexte)                                                                \
    {                                                                                            \
        const TypeEleve& E = EleveCourant();                                                     \
        ATexte = (Expression);                                                                   \
    }                                                                                            \
    void ParNumero(uint32_t ANumeroEleve, QString& ATexte)                                       \
    {                                                                                            \
        TexteDEleve(ANumeroEleve, ATexte, [](const TypeEleve& E) { return QString(Expression); }); \
    }

ORV_TEXTE_ELEVE(NomPrenomEleveCourant, NomPrenomEleve, NomPrenom(E))
ORV_TEXTE_ELEVE(PrenomEleveCourant, PrenomEleve, E.Prenom)
ORV_TEXTE_ELEVE(IdentifiantEleveCourant, IdentifiantEleve, E.Identifiant)
ORV_TEXTE_ELEVE(CiviliteEleveCourant, CiviliteEleve, CiviliteDe(E))
ORV_TEXTE_ELEVE(NumeroNationalEleveCourant, NumeroNationalEleve, E.NumeroNational)
ORV_TEXTE_ELEVE(DateNaissanceEleveCourant, TexteDateEleve, DateDe(E))
ORV_TEXTE_ELEVE(LieuNaissanceEleveCourant, LieuNaissanceEleve, LieuDe(E.InfoNaissance.NumeroLieu))
ORV_TEXTE_ELEVE(NationaliteEleveCourant, NationaliteEleve, NationaliteDe(E))
ORV_TEXTE_ELEVE(ModaliteAdmissionEleveCourant, ModaliteAdmissionEleve, ModaliteDe(E))
ORV_TEXTE_ELEVE(VilleEleveCourant, VilleEleve, LieuDe(E.Adresse.Ville))
ORV_TEXTE_ELEVE(PaysAdresseEleveCourant, PaysAdresseEleve, PaysDe(E))
ORV_TEXTE_ELEVE(TelephoneFixeEleveCourant, TelephoneFixeEleve, E.Telephone.Fixe)
ORV_TEXTE_ELEVE(NumeroPortableEleveCourant, NumeroPortableEleve, E.Telephone.Portable.Numero)
ORV_TEXTE_ELEVE(IndicatifPortableEleveCourant, IndicatifPortableEleve, E.Telephone.Portable.Indicatif)
ORV_TEXTE_ELEVE(EmailEleveCourant, EmailEleve, E.Email)

#undef ORV_TEXTE_ELEVE

void NomEleveCourant(QString& ATexte)
{
    NomEleve(TableEleves()->_Courant()->Numero(), ATexte);
}

void NomEleve(uint32_t ANumeroEleve, QString& ATexte)
{
    TypeEleve e;
    ATexte = TableEleves()->TryGet(ANumeroEleve, e) ? BaseOVCourante().RequetesVisuEleve()->StrNom(ANumeroEleve)
                                                    : QString();
}

void SexeEleveCourant(bool ALong, QString& ATexte)
{
    ATexte = SexeDe(EleveCourant(), ALong);
}

void SexeEleve(uint32_t ANumeroEleve, QString& ATexte)
{
    TexteDEleve(ANumeroEleve, ATexte, [](const TypeEleve& E) { return SexeDe(E, false); });
}

void TexteMajoriteEleve(uint32_t ANumeroEleve, QString& ATexte)
{
    TexteMajoriteEleveAu(ANumeroEleve, Date(), ATexte);
}

void TexteMajoriteEleveAu(uint32_t ANumeroEleve, const TDateTime& AAujourdhui, QString& ATexte)
{
    TypeEleve e;
    const bool majeur = TableEleves()->TryGet(ANumeroEleve, e) && e.InfoNaissance.Date.Valeur() > 0
                        && AAujourdhui.Valeur() - e.InfoNaissance.Date.Valeur() > JoursMajorite;
    ATexte = majeur ? Txt_(u"SupAffEleveMajeur") : QString();
}

void DiplomesEleve(uint32_t ANumeroEleve, bool AAvecET, QString& ATexte)
{
    ATexte = BaseOVCourante().RequetesVisuEleve()->StrDiplomesEleveNumero(ANumeroEleve, AAvecET);
}

std::vector<uint32_t> ListeTousLesEleves()
{
    return NumerosTousLesEleves();
}

std::vector<uint32_t> NumerosTousLesEleves()
{
    std::vector<uint32_t> r;
    TypeIter<TypeEleve> it = TableEleves()->IndexCreation()->FromStart();
    while (it.Avancer())
        if (it.FArticle)
            r.push_back(it.FArticle->FNumero);
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<uint32_t> NumerosElevesVisualisables(bool AEstExtrait)
{
    TypeEleve masque;
    masque.EstVisualisable = true;
    masque.EstExtrait = AEstExtrait;
    return TableEleves()->FIndexParVisualisableExtraitNomEtPrenom->TrouverNumeros(masque, 2);
}

uint32_t NombreEleves(int32_t AMode)
{
    TIndexComparaison<TypeEleve>* index = TableEleves()->FIndexParVisualisableExtraitNomEtPrenom;
    TypeEleve masque;
    masque.EstVisualisable = true;
    masque.EstExtrait = true;
    switch (AMode) {
    case 1:
        return index->NombreArticlesEgaux(masque, 1);
    case 2:
        return index->NombreArticlesEgaux(masque, 2);
    default:
        return TableEleves()->NombreArticles();
    }
}

uint32_t EleveParIdentifiant(const QString& AIdentifiant)
{
    return EleveParChamp(TableEleves()->FIndexParIdentifiant, AIdentifiant,
                         [](auto& E) -> QString& { return E.Identifiant; });
}

uint32_t EleveParIdentifiantCAS(const QString& AIdentifiantCAS)
{
    return EleveParChamp(TableEleves()->FIndexParIdentifiantCAS, AIdentifiantCAS,
                         [](auto& E) -> auto& { return E.IdentifiantCAS; });
}

uint32_t EleveParIdentifiantConnexion(const QString& AIdentifiantConnexion)
{
    return EleveParChamp(TableEleves()->FIndexParIdentifiantConnexion, AIdentifiantConnexion,
                         [](auto& E) -> auto& { return E.IdentifiantConnexion; });
}

bool EleveExcluDeLaSuppression()
{
    return false;
}

bool ModifierEstExtraitEleveCourant(bool AValeur)
{
    return EcrireExtraction(TableEleves()->_Courant()->Numero(), EleveCourant(), AValeur);
}

bool ModifierExtractionEleve(uint32_t ANumeroEleve, bool AValeur)
{
    TypeEleve e;
    return TableEleves()->TryGet(ANumeroEleve, e) && EcrireExtraction(ANumeroEleve, e, AValeur);
}

} // namespace orv
