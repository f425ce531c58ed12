#include "mail/rubriques/FamillesRubriques.h"

#include "business/cumuls/TauxOccupation.h"
#include "core/outils/Chaines.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "mail/publipostage/ContextePublipostage.h"
#include "mail/publipostage/Destinataire.h"
#include "mail/publipostage/EtablissementMessage.h"
#include "mail/publipostage/HttpParametres.h"
#include "mail/publipostage/VisuMessage.h"
#include "mail/rubriques/RubriquesMessageOV.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSeance.h"
#include "timetable/tables/Responsable.h"
#include "timetable/visu/RequetesVisuAbsenceEleve.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuResponsable.h"

#include <QLocale>

#include <exception>
#include <initializer_list>

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;
using M = TypeModeNomEtPrenom;

const QString KPrefixeBalise = QStringLiteral("RubriqueCourrierOV_Balise");
const QString KPrefixeMenu = QStringLiteral("RubriqueCourrierOV_Menu");

QString TexteDeCle(const QString& ACle)
{
    return Txt_(ACle);
}

// One field of a table: the part of its tag key between the prefix and the suffix, and its menu key.
struct TChamp
{
    const char* Code;
    const char* Menu;
};

template <class Item>
void AjouterChamps(TRubriques& AFamille, std::initializer_list<TChamp> AChamps, const QString& ASuffixe)
{
    for (const TChamp& c : AChamps) {
        const QString code = QString::fromLatin1(c.Code);
        AFamille.Ajouter<Item>(QString(), TexteDeCle(KPrefixeMenu + QString::fromLatin1(c.Menu)),
                               TexteDeCle(KPrefixeBalise + code + ASuffixe), code);
    }
}

template <class Item>
void AjouterEnveloppe(TRubriques& AFamille, const char* ANomFixe)
{
    AFamille.Ajouter<Item>(QString(), TexteDeCle(KPrefixeMenu + QStringLiteral("AdresseEnveloppe")),
                           QString::fromLatin1(ANomFixe), QStringLiteral("Enveloppe"), EnumTypeBalise::TB_EnveloppeFenetre);
}

// The person fields shared by teachers, students and parents, in their menu order before the
// family's own fields.
constexpr TChamp KAdresse[] = {{"Adresses", "AdressesX4"}, {"Adresse1", "Adresse1"}, {"Adresse2", "Adresse2"},
                               {"Adresse3", "Adresse3"},   {"Adresse4", "Adresse4"}, {"CP", "CP"},
                               {"Ville", "Ville"},         {"Pays", "Pays"}};

template <class Item>
void AjouterAdresse(TRubriques& AFamille, const QString& ASuffixe)
{
    for (const TChamp& c : KAdresse) {
        AjouterChamps<Item>(AFamille, {c}, ASuffixe);
    }
}

TInfosEnveloppeAdresse EnveloppeDe(const QString& ASuffixe)
{
    auto balise = [&](const char* ACode) {
        return TRubriqueItem::GetBaliseAInsererSimple(TexteDeCle(KPrefixeBalise + QString::fromLatin1(ACode) + ASuffixe));
    };
    TInfosEnveloppeAdresse e;
    e.Civilite = balise("Civ");
    e.Nom = balise("Nom");
    e.Prenom = balise("Prenom");
    e.Adresse1 = balise("Adresse1");
    e.Adresse2 = balise("Adresse2");
    e.Adresse3 = balise("Adresse3");
    e.Adresse4 = balise("Adresse4");
    e.Ville = balise("Ville");
    e.Pays = balise("Pays");
    e.CodePostal = balise("CP");
    return e;
}

// The value of a person field, or a null text for a code that is not a person field.
QString ValeurPersonne(const TBaseXiOV& ABase, G AGenre, uint32_t ANumero, const QString& ACode)
{
    const Possede<TVisuMessage> v = TVisuMessage::DonnerVisuMessage(ABase, AGenre);
    if (!v) {
        return QString();
    }
    static const std::pair<const char*, M> modes[] = {
        {"CivNom", M::MNP_Civ_Nom},         {"CivNomPrenom", M::MNP_Civ_Nom_Prenom},
        {"CivPrenomNom", M::MNP_Civ_Prenom_Nom}, {"NomPrenom", M::MNP_Nom_Prenom},
        {"Nom", M::MNP_Nom},                {"Prenom", M::MNP_Prenom},
    };
    for (const auto& [code, mode] : modes) {
        if (ACode == QLatin1String(code)) {
            return v->NomEtPrenomIndividuNumero(ANumero, mode);
        }
    }
    if (ACode == QLatin1String("Civ")) {
        return v->CiviliteIndividuNumero(ANumero);
    }
    if (ACode == QLatin1String("Adresses")) {
        const QString fin = RognerBlancsEtControles(v->Adresse3IndividuNumero(ANumero) + QLatin1Char(' ') +
                                                    v->Adresse4IndividuNumero(ANumero));
        const QString milieu = RognerBlancsEtControles(v->Adresse2IndividuNumero(ANumero) + QLatin1Char(' ') + fin);
        return RognerBlancsEtControles(v->Adresse1IndividuNumero(ANumero) + QLatin1Char(' ') + milieu);
    }
    if (ACode == QLatin1String("Adresse1")) {
        return v->Adresse1IndividuNumero(ANumero);
    }
    if (ACode == QLatin1String("Adresse2")) {
        return v->Adresse2IndividuNumero(ANumero);
    }
    if (ACode == QLatin1String("Adresse3")) {
        return v->Adresse3IndividuNumero(ANumero);
    }
    if (ACode == QLatin1String("Adresse4")) {
        return v->Adresse4IndividuNumero(ANumero);
    }
    if (ACode == QLatin1String("CP")) {
        return v->CodePostalIndividuNumero(ANumero);
    }
    if (ACode == QLatin1String("Ville")) {
        return v->VilleIndividuNumero(ANumero);
    }
    if (ACode == QLatin1String("Pays")) {
        return v->PaysIndividuNumero(ANumero);
    }
    return QString();
}

template <class T, class Table>
const T* ArticleDe(Table* ATable, uint32_t ANumero)
{
    const auto* a = ATable && ANumero != 0 ? ATable->GetArticle(ANumero) : nullptr;
    return a ? &a->Contenu : nullptr;
}

const TypeRessource* Enseignant(const TBaseXiOV& ABase, uint32_t ANumero)
{
    const TypeRessource* r = ArticleDe<TypeRessource>(ABase.XiRessource(), ANumero);
    return r && r->Genre == TypeGenreRessource::Professeur ? r : nullptr;
}

// The student a student field names: the recipient's student context, else the recipient when
// it is a student. Each kind of person is numbered in its own table: a parent's number read as a
// student's would name another family's child.
uint32_t NumeroEtudiantDe(const TDestinataire& ADestinataire)
{
    if (const auto* c = ADestinataire.FindContexte<TContextePublipostageEtudiant>()) {
        return c->NumeroEtudiant();
    }
    return ADestinataire.GenreDestinataireMessageConverti() == G::GIM_Etudiant ? ADestinataire.NumeroRessource() : 0;
}

} // namespace

// ---- Fields ----

TRubriqueItemOV::TRubriqueItemOV(TRubriques* ARubriques, const QString& ASousMenu, const QString& ALibelle,
                                 const QString& ABalise, const QString& ACode, EnumTypeBalise AType)
    : TRubriqueItem(ARubriques, ASousMenu, ALibelle, ABalise), FCode(ACode), FType(AType)
{
}

const TRubriquesMessageOV& TRubriqueItemOV::Catalogue() const
{
    return static_cast<const TRubriquesMessageOV&>(*Rubriques()->RubriquesCourrier());
}

QString TRubriqueItemGenerique::GetValeur() const
{
    const TContexteRubriques& c = Catalogue().Contexte();
    if (!c.Base) {
        return QString();
    }
    if (Code() == QLatin1String("Date")) {
        const QDate jour = c.Aujourdhui ? c.Aujourdhui() : QDate::currentDate();
        return DateToStr(TDateTime::DepuisQDate(jour), FormatSettingsFrancais());
    }
    if (Code() == QLatin1String("Annee")) {
        const TParametresTemps* t = c.Base->ParametresTemps();
        if (!t) {
            return QString();
        }
        return QStringLiteral("%1-%2").arg(t->PremiereDate().VersQDate().year()).arg(t->DerniereDate().VersQDate().year());
    }
    if (Code() == QLatin1String("Etab")) {
        return TEtablissement::StrNomEtablissementPrincipal(*c.Base);
    }
    return QString();
}

QString TRubriqueItemEnseignants::GetValeur() const
{
    const TBaseXiOV* b = Catalogue().Contexte().Base;
    if (!b || !Destinataire()) {
        return QString();
    }
    const uint32_t n = Destinataire()->NumeroRessource();
    const TypeRessource* r = Enseignant(*b, n);
    if (!r || Code() == QLatin1String("Enveloppe")) {
        return QString();
    }
    if (Code() == QLatin1String("NomJF")) {
        return r->NomJF;
    }
    if (Code() == QLatin1String("Portable")) {
        return r->Telephone.Portable.Numero;
    }
    if (Code() == QLatin1String("ApportAnnuel")) {
        return r->QuotiteService == 0 ? QString() : TexteDureeOccupation(r->QuotiteService, QStringLiteral("h"), false, false);
    }
    if (Code().startsWith(QLatin1String("Occ"))) {
        // OccAnn: the first rate, OccPer: the second; VH, TO, DC: the three display modes.
        const int32_t valeur = Code().startsWith(QLatin1String("OccAnn")) ? r->TauxOccupation1 : r->TauxOccupation2;
        if (valeur == 0) {
            return QString();
        }
        const QString mode = Code().right(2);
        const int32_t m = mode == QLatin1String("VH") ? ModeValeurSurDisponible : mode == QLatin1String("TO") ? ModeTaux : 2;
        return FormaterValeurPonderee(*Catalogue().Contexte().Base, n, valeur, DomainePlein, QStringLiteral("h"), false,
                                      false, m);
    }
    return ValeurPersonne(*b, G::GIM_Enseignant, n, Code());
}

QString TRubriqueItemEtudiants::GetValeur() const
{
    const TBaseXiOV* b = Catalogue().Contexte().Base;
    if (!b || !Destinataire() || Code() == QLatin1String("Enveloppe")) {
        return QString();
    }
    const uint32_t n = NumeroEtudiantDe(*Destinataire());
    const TypeEleve* e = ArticleDe<TypeEleve>(b->XiEleve(), n);
    if (!e) {
        return QString();
    }
    if (Code() == QLatin1String("NomJF")) {
        return e->NomJF;
    }
    if (Code() == QLatin1String("Portable")) {
        return e->Telephone.Portable.Numero;
    }
    if (Code() == QLatin1String("DateNais")) {
        return e->InfoNaissance.Date.Valeur() > 0 ? DateToStr(e->InfoNaissance.Date, FormatSettingsFrancais()) : QString();
    }
    if (Code() == QLatin1String("NoNation")) {
        return e->NumeroNational;
    }
    const TRequetesVisuEleve* q = b->RequetesVisuEleve();
    if (Code() == QLatin1String("LieuNais")) {
        return q ? q->StrLieuNaissance(n) : QString();
    }
    if (Code() == QLatin1String("Nation")) {
        return q ? q->StrNationalite(n) : QString();
    }
    if (Code() == QLatin1String("Promotions")) {
        return q ? q->StrDiplomesEleveNumero(n, true) : QString();
    }
    return ValeurPersonne(*b, G::GIM_Etudiant, n, Code());
}

QString TRubriqueItemParents::GetValeur() const
{
    const TBaseXiOV* b = Catalogue().Contexte().Base;
    if (!b || !Destinataire() || Code() == QLatin1String("Enveloppe")) {
        return QString();
    }
    const uint32_t n = Destinataire()->NumeroRessource();
    const TypeResponsable* p = ArticleDe<TypeResponsable>(b->XiResponsable(), n);
    if (!p) {
        return QString();
    }
    if (Code() == QLatin1String("Portable")) {
        return p->TelephonePortable.Numero;
    }
    if (Code() == QLatin1String("ListeEleves") || Code() == QLatin1String("ListeElevesAvecClasse")) {
        const TRequetesVisuResponsable* q = b->RequetesVisuResponsable();
        return q ? q->ListeEtudiants(n, Code() == QLatin1String("ListeElevesAvecClasse")) : QString();
    }
    return ValeurPersonne(*b, G::GIM_Parent, n, Code());
}

QString TRubriqueItemAbsences::GetValeur() const
{
    const TBaseXiOV* b = Catalogue().Contexte().Base;
    const auto* contexte = Destinataire() ? Destinataire()->FindContexte<TContextePublipostageAbsence>() : nullptr;
    const TRequetesVisuAbsenceEleve* q = b ? b->RequetesVisuAbsenceEleve() : nullptr;
    if (!contexte || !q) {
        return QString();
    }
    QString r;
    if (Code() == QLatin1String("HrsAbs") || Code() == QLatin1String("HDebAbs")) {
        const TRequetesSeance* seances = b->RequetesSeance();
        if (!seances || contexte->TableAbsences().empty()) {
            return r;
        }
        // A field never fails the message: an absence that cannot be placed gives nothing.
        try {
            const TypeIntervalSemaineEtPlace i = seances->GetIntervalleAbsenceDeAbsence(contexte->TableAbsences().front());
            if (!i.FParametres) {
                return r;
            }
            if (Code() == QLatin1String("HDebAbs")) {
                return i.Du.EnTexte(false);
            }
            TypeIntervalSemaineEtPlace::EnTexte(i, true, true, r, false);
        } catch (const std::exception&) {
            r.clear();
        }
        return r;
    }
    if (Code() == QLatin1String("MatiereAbs")) {
        if (!contexte->TableAbsences().empty()) {
            q->ListerMatieresAbsenceNumero(contexte->TableAbsences().front(), r);
        }
        return r;
    }
    const TypeListingAbsence mode = Code() == QLatin1String("ListeAbsJ")   ? TypeListingAbsence::LA_Justifiees
                                    : Code() == QLatin1String("ListeAbsI") ? TypeListingAbsence::LA_Injustifiees
                                                                           : TypeListingAbsence::LA_Toutes;
    if (Code().startsWith(QLatin1String("ListeAbs"))) {
        q->ListerAbsencesNumeros(contexte->TableAbsences(), mode, r);
    }
    return r;
}

QString TRubriqueItemMdP::GetValeur() const
{
    const TContexteRubriques& c = Catalogue().Contexte();
    if (!c.Base || !Destinataire()) {
        return QString();
    }
    const uint32_t n = Destinataire()->NumeroRessource();
    const bool masque = !(c.EstAdministrateurDuProfil && c.EstAdministrateurDuProfil());
    const uint32_t genreRecherche = THttpParametres(*c.Base).DonnerNumeroGenreRecherche();
    if (Destinataire()->GenreDestinataireMessageConverti() == G::GIM_Enseignant) {
        const TypeRessource* r = Enseignant(*c.Base, n);
        if (!r) {
            return QString();
        }
        if (Code() == QLatin1String("MotDePasse")) {
            return c.Base->RequetesVisuProfesseur() ? c.Base->RequetesVisuProfesseur()->StrMotDePasse(n, masque) : QString();
        }
        return genreRecherche == 0 ? r->Code : genreRecherche == 1 ? r->Nom : genreRecherche == 3 ? r->IdentifiantConnexion : QString();
    }
    if (Destinataire()->GenreDestinataireMessageConverti() == G::GIM_Etudiant) {
        const TypeEleve* e = ArticleDe<TypeEleve>(c.Base->XiEleve(), n);
        if (!e) {
            return QString();
        }
        if (Code() == QLatin1String("MotDePasse")) {
            return c.Base->RequetesVisuEleve() ? c.Base->RequetesVisuEleve()->StrMotDePasse(n, masque) : QString();
        }
        return genreRecherche == 1 ? e->Nom : genreRecherche == 3 ? e->IdentifiantConnexion : QString();
    }
    return QString();
}

// ---- Families ----

TRubriquesGeneriques::TRubriquesGeneriques(TRubriquesCourrier* ACatalogue) : TRubriques(ACatalogue)
{
    const bool sms = GetMediaMessage() == TypeMediaMessage::MM_SMS;
    Ajouter<TRubriqueItemGenerique>(QString(), sms ? QStringLiteral("Date du jour d'envoi") : TexteDeCle(KPrefixeMenu + QStringLiteral("Date")),
                                    TexteDeCle(KPrefixeBalise + QStringLiteral("Date")), QStringLiteral("Date"));
    AjouterChamps<TRubriqueItemGenerique>(*this, {{"Annee", "Annee"}, {"Etab", "Etab"}}, QString());
}

TRubriquesEnseignants::TRubriquesEnseignants(TRubriquesCourrier* ACatalogue) : TRubriques(ACatalogue)
{
    const QString s = QStringLiteral("Prof");
    SetTitreMenu(TexteDeCle(QStringLiteral("RubriqueCourrierOV_TitreEnseignants")));
    if (GetMediaMessage() == TypeMediaMessage::MM_SMS) {
        AjouterChamps<TRubriqueItemEnseignants>(*this, {{"CivNom", "CivNom"}}, s);
        return;
    }
    AjouterChamps<TRubriqueItemEnseignants>(
        *this, {{"Civ", "Civ"}, {"CivNomPrenom", "CivNomPrenom"}, {"Nom", "Nom"}, {"NomJF", "NomJF"}, {"Prenom", "Prenom"}}, s);
    AjouterAdresse<TRubriqueItemEnseignants>(*this, s);
    AjouterChamps<TRubriqueItemEnseignants>(*this,
                                            {{"Portable", "Portable"},
                                             {"OccAnnVH", "OccAnnVH"},
                                             {"OccAnnTO", "OccAnnTO"},
                                             {"OccAnnDC", "OccAnnDC"},
                                             {"OccPerVH", "OccPerVH"},
                                             {"OccPerTO", "OccPerTO"},
                                             {"OccPerDC", "OccPerDC"},
                                             {"ApportAnnuel", "ApportAnnuel"}},
                                            s);
    AjouterEnveloppe<TRubriqueItemEnseignants>(*this, "ProfNomAdresseEnv");
}

TInfosEnveloppeAdresse TRubriquesEnseignants::GetInfosEnveloppeAdresse() const
{
    return EnveloppeDe(QStringLiteral("Prof"));
}

TRubriquesEtudiants::TRubriquesEtudiants(TRubriquesCourrier* ACatalogue) : TRubriques(ACatalogue)
{
    const QString s = QStringLiteral("Ele");
    SetTitreMenu(TexteDeCle(QStringLiteral("RubriqueCourrierOV_TitreEtudiants")));
    if (GetMediaMessage() == TypeMediaMessage::MM_SMS) {
        AjouterChamps<TRubriqueItemEtudiants>(*this, {{"CivPrenomNom", "CivPrenomNom"}}, s);
        return;
    }
    AjouterChamps<TRubriqueItemEtudiants>(*this,
                                          {{"Civ", "Civ"},
                                           {"CivPrenomNom", "CivPrenomNom"},
                                           {"NomPrenom", "NomPrenom"},
                                           {"Nom", "Nom"},
                                           {"NomJF", "NomJF"},
                                           {"Prenom", "Prenom"}},
                                          s);
    AjouterAdresse<TRubriqueItemEtudiants>(*this, s);
    AjouterChamps<TRubriqueItemEtudiants>(*this,
                                          {{"Portable", "Portable"},
                                           {"DateNais", "DateNaissance"},
                                           {"LieuNais", "LieuNaissance"},
                                           {"Nation", "Nationalite"},
                                           {"NoNation", "NoNational"}},
                                          s);
    // The classes' tag has no suffix.
    Ajouter<TRubriqueItemEtudiants>(QString(), TexteDeCle(KPrefixeMenu + QStringLiteral("Promotions")),
                                    TexteDeCle(KPrefixeBalise + QStringLiteral("Promotions")), QStringLiteral("Promotions"));
    if (ACatalogue->GenreDestinataire() == G::GIM_Etudiant) {
        AjouterEnveloppe<TRubriqueItemEtudiants>(*this, "ElevNomAdresseEnv");
    }
}

TInfosEnveloppeAdresse TRubriquesEtudiants::GetInfosEnveloppeAdresse() const
{
    return EnveloppeDe(QStringLiteral("Ele"));
}

TRubriquesParents::TRubriquesParents(TRubriquesCourrier* ACatalogue) : TRubriques(ACatalogue)
{
    const QString s = QStringLiteral("Par");
    SetTitreMenu(TexteDeCle(QStringLiteral("RubriqueCourrierOV_TitreParents")));
    if (GetMediaMessage() == TypeMediaMessage::MM_SMS) {
        AjouterChamps<TRubriqueItemParents>(*this, {{"CivNom", "CivNom"}}, s);
        return;
    }
    AjouterChamps<TRubriqueItemParents>(*this,
                                        {{"Civ", "Civ"},
                                         {"CivPrenomNom", "CivPrenomNom"},
                                         {"NomPrenom", "NomPrenom"},
                                         {"Nom", "Nom"},
                                         {"Prenom", "Prenom"}},
                                        s);
    AjouterAdresse<TRubriqueItemParents>(*this, s);
    AjouterChamps<TRubriqueItemParents>(*this,
                                        {{"Portable", "Portable"},
                                         {"ListeEleves", "ListeEtudiants"},
                                         {"ListeElevesAvecClasse", "ListeEtudiantsAvecPromotion"}},
                                        s);
    AjouterEnveloppe<TRubriqueItemParents>(*this, "ParentNomAdresseEnv");
}

TInfosEnveloppeAdresse TRubriquesParents::GetInfosEnveloppeAdresse() const
{
    return EnveloppeDe(QStringLiteral("Par"));
}

TRubriquesAbsences::TRubriquesAbsences(TRubriquesCourrier* ACatalogue) : TRubriques(ACatalogue)
{
    SetTitreMenu(TexteDeCle(QStringLiteral("RubriqueCourrierOV_TitreAbsences")));
    if (GetMediaMessage() == TypeMediaMessage::MM_SMS) {
        // Resource texts, not translation keys; they concern the context's first absence.
        Ajouter<TRubriqueItemAbsences>(QString(), QStringLiteral("Matière absence"), QStringLiteral("MatiereAbs"),
                                       QStringLiteral("MatiereAbs"));
        Ajouter<TRubriqueItemAbsences>(QString(), QStringLiteral("Horaires absence"), QStringLiteral("HrsAbs"),
                                       QStringLiteral("HrsAbs"));
        Ajouter<TRubriqueItemAbsences>(QString(), QStringLiteral("Heure début absence"), QStringLiteral("HDebAbs"),
                                       QStringLiteral("HDebAbs"));
        return;
    }
    AjouterChamps<TRubriqueItemAbsences>(*this,
                                         {{"ListeAbs", "ListeAbsences"},
                                          {"ListeAbsJ", "ListeAbsencesJustifiees"},
                                          {"ListeAbsI", "ListeAbsencesInjustifiees"}},
                                         QString());
}

TRubriquesMotDePasse::TRubriquesMotDePasse(TRubriquesCourrier* ACatalogue, TypeGenreIndividuMessage AGenre)
    : TRubriques(ACatalogue)
{
    SetTitreMenu(QStringLiteral("IDENTIFICATION .NET"));
    const QString cle = AGenre == G::GIM_Enseignant ? QStringLiteral("Prof") : QStringLiteral("Etu");
    if (AGenre != G::GIM_Enseignant && AGenre != G::GIM_Etudiant) {
        return;
    }
    Ajouter<TRubriqueItemMdP>(QString(), TexteDeCle(QStringLiteral("RubriqueCourrierOV_Identifiant")),
                              TexteDeCle(QStringLiteral("RubriqueCourrierOV_Identifiant") + cle), QStringLiteral("Identifiant"));
    Ajouter<TRubriqueItemMdP>(QString(), TexteDeCle(KPrefixeMenu + QStringLiteral("MotDePasse")),
                              TexteDeCle(KPrefixeBalise + QStringLiteral("MotDePasse") + cle), QStringLiteral("MotDePasse"));
}

} // namespace orv
