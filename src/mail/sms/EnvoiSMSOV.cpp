/*
 * Merges, records, sends and refreshes SMS, keeping the job's table and the base's sent-SMS
 * records in step through the SMS identifier. PubliposterDestinataire merges one recipient's text
 * into FTexteSMS, and AjouterSMS records it and then fills the next table element. EnvoyerLesSMS
 * must come after these calls, since it posts what the table holds. Both refreshes empty that same
 * table first, so a job's pending SMS are lost to a refresh made on it. Statuses go back to the
 * base through MajSMSEnvoyesDuTableau, whether they come from a sending or a refresh.
 */
#include "mail/sms/EnvoiSMSOV.h"

#include "data/acces/Messages.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/messages/SMSType.h"
#include "domain/temps/ParametresTemps.h"
#include "mail/publipostage/ContextePublipostage.h"
#include "mail/publipostage/Destinataire.h"
#include "mail/publipostage/EtablissementMessage.h"
#include "mail/sms/ClientSMSEnvoyes.h"
#include "mail/sms/IdentifiantsSMS.h"
#include "mail/sms/Messages.h"
#include "platform/rtl/DateTime.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/RequetesVisuMessage.h"

#include <QHostAddress>
#include <QNetworkInterface>

#include <set>
#include <utility>
#include <vector>

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;

// Number 0 means no record, so it is answered with null before the table is asked. The pointer
// given aims into the table's article and is not a copy; callers test it for null, which covers a
// missing table, a zero number and an unknown number alike.
template <class T, class Table>
const T* Article(Table* ATable, uint32_t ANumero)
{
    const auto* a = ATable && ANumero != 0 ? ATable->GetArticle(ANumero) : nullptr;
    return a ? &a->Contenu : nullptr;
}

// The kind of a recipient as the gateway's SMS carry it.
int32_t GenreRessourceInt(G AGenre)
{
    // The codes do not follow the order of the cases: a student is 102 and a parent 101. With no
    // default label, a value outside the three kinds leaves the switch and gets 0.
    switch (AGenre) {
    case G::GIM_Enseignant: return 100;
    case G::GIM_Etudiant: return 102;
    case G::GIM_Parent: return 101;
    }
    return 0;
}

QString GenreRessourceStr(G AGenre)
{
    switch (AGenre) {
    case G::GIM_Enseignant: return sms::GenreSMSEnseignant();
    case G::GIM_Etudiant: return sms::GenreSMSEtudiant();
    case G::GIM_Parent: return sms::GenreSMSParent();
    }
    return QString();
}

QString NomPrenom(const TBaseXiOV& ABase, uint32_t ANumero, G AGenre)
{
    const TRequetesVisuMessage* q = ABase.RequetesVisuMessage();
    return q ? q->NomPrenomIndividuNumeroEtGenre(ANumero, AGenre) : QString();
}

QString ClassesEleve(const TBaseXiOV& ABase, uint32_t ANumero)
{
    const TRequetesVisuEleve* q = ABase.RequetesVisuEleve();
    return q ? q->StrDiplomesEleveNumero(ANumero, false) : QString();
}

TypeInfosCibleMessage CibleInconnue()
{
    // Number 0 marks the target as unknown. The kind is filled in because the structure needs one
    // and tells nothing about the person.
    return {0, G::GIM_Enseignant, sms::MsgCibleInconnue(), sms::MsgCibleInconnue()};
}

QString PremiereAdresseLocale()
{
    const QList<QHostAddress> adresses = QNetworkInterface::allAddresses();
    return adresses.isEmpty() ? QString() : adresses.first().toString();
}

} // namespace

// Picks whom the message is about, which may differ from who receives it. For a parent reached by
// SMS with an absence context and a student context for Léa of class 6A, the answer is Léa's
// number, GIM_Etudiant, her name and "6A". The same parent without the absence context gives the
// parent's own number and an empty class.
TypeInfosCibleMessage DonnerInfosCibleMessage(const TBaseXiOV& ABase, const TDestinataire* ADestinataire,
                                              TypeMediaMessage AMedia, uint32_t ANumeroLettreType)
{
    if (!ADestinataire)
        return CibleInconnue();
    const G genre = ADestinataire->GenreDestinataireMessageConverti();
    bool surAbsence = false;
    if (genre == G::GIM_Parent) {
        // A letter is judged by the category of its template, any other medium by the absence
        // context on the recipient. A letter template that is not found counts as not being about
        // an absence, so the target stays the parent.
        if (AMedia == TypeMediaMessage::MM_Lettre) {
            const TypeLettreType* l = Article<TypeLettreType>(ABase.XiLettreType(), ANumeroLettreType);
            surAbsence = l && EntierStockeEnEnum<TypeCategorieMessage>(l->_Categorie) == TypeCategorieMessage::CM_Absence;
        } else {
            surAbsence = ADestinataire->FindContexte<TContextePublipostageAbsence>() != nullptr;
        }
    }
    if (surAbsence) {
        const auto* etudiant = ADestinataire->FindContexte<TContextePublipostageEtudiant>();
        // Without a student context the answer is the unknown target, not the parent: the message
        // is about an absence and its student cannot be named.
        if (!etudiant)
            return CibleInconnue();
        const uint32_t n = etudiant->NumeroEtudiant();
        return {n, G::GIM_Etudiant, NomPrenom(ABase, n, G::GIM_Etudiant), ClassesEleve(ABase, n)};
    }
    const uint32_t n = ADestinataire->NumeroRessource();
    return {n, genre, NomPrenom(ABase, n, genre), genre == G::GIM_Etudiant ? ClassesEleve(ABase, n) : QString()};
}

// FRubriquesCourrierOV is built from the member FContexte, because AContexte has already been
// moved from. This relies on FContexte being declared before it in the class, as members are
// initialised in order of declaration.
TEnvoiSMS_OV::TEnvoiSMS_OV(TContexteEnvoiSMS AContexte, QString ATexteSMSType)
    : TEnvoiSMS(std::move(ATexteSMSType)), FContexte(std::move(AContexte)),
      FRubriquesCourrierOV(FairePossede<TRubriquesMessageOV>(TContexteRubriques{FContexte.Base, FContexte.EstAdministrateurDuProfil, {}}))
{
}

TEnvoiSMS_OV::~TEnvoiSMS_OV() = default;

QDateTime TEnvoiSMS_OV::Maintenant() const
{
    return FContexte.Maintenant ? FContexte.Maintenant() : QDateTime::currentDateTime();
}

void TEnvoiSMS_OV::Alerter(const QString& ATitre, const QString& ATexte) const
{
    if (FContexte.Alerter)
        FContexte.Alerter(ATitre, ATexte);
}

// Builds the text in FTexteSMS, has the merge fields replaced there, then adds the result to the
// table. A false answer leaves the count of SMS as it was, so the caller can go on with the next
// recipient.
bool TEnvoiSMS_OV::PubliposterDestinataire(TDestinataire* ADestinataire, bool AAvecTexteModeleMessageDuDestinataire)
{
    if (!ADestinataire || !FContexte.Base)
        return false;
    // The member still holds the previous recipient's text. Without this clearing, a recipient
    // whose template is not found would be sent the message of the one before.
    FTexteSMS.clear();
    if (AAvecTexteModeleMessageDuDestinataire) {
        if (const TypeSMSType* m = Article<TypeSMSType>(FContexte.Base->XiSMSType(), ADestinataire->NumeroSupportType()))
            FTexteSMS = m->Texte;
    } else {
        FTexteSMS = FTexteSMSType;
    }
    // The merge fields are set for this recipient's kind and category before each merge, as both
    // can change from one recipient to the next. InstancierBalises then calls back
    // ChercheEtRemplaceBalise on this job, which edits FTexteSMS in place.
    FRubriquesCourrierOV->Init(ADestinataire->GenreDestinataireMessageConverti(),
                               EntierStockeEnEnum<TypeCategorieMessage>(int32_t(ADestinataire->CategorieMessageConverti())),
                               TypeMediaMessage::MM_SMS);
    FRubriquesCourrierOV->InstancierBalises(*this, ADestinataire);
    // Tested after the merge, so that a text made only of tags whose values are empty is skipped
    // as well as a missing template.
    if (FTexteSMS.isEmpty())
        return false;
    return AjouterSMS(*ADestinataire);
}

bool TEnvoiSMS_OV::AjouterSMS(TDestinataire& ADestinataire)
{
    // A full table refuses the SMS before anything is recorded, so no record is created that the
    // sending would not see.
    if (FNbSMS >= TypeTabSMS::Capacite)
        return false;
    TBaseXiOV& base = *FContexte.Base;
    // The position is taken first and given back below if the record fails. The next recipient
    // then reuses it and positions 1 to FNbSMS keep no hole.
    ++FNbSMS;
    const int32_t position = FNbSMS;
    const G genre = ADestinataire.GenreDestinataireMessageConverti();
    const TypeInfosCibleMessage cible = DonnerInfosCibleMessage(base, &ADestinataire, TypeMediaMessage::MM_SMS);
    const uint32_t modele = ADestinataire.NumeroSupportType();
    const TypeSMSType* article = Article<TypeSMSType>(base.XiSMSType(), modele);

    TypeSMSEnvoye s;
    TXiSMSEnvoyeOV* envoyes = base.XiSMSEnvoye();
    // The predicate answers true for an identifier the sent-SMS table already holds. Identifiers
    // must be unique there, because statuses and deletions find their record by identifier alone.
    // Without a table no identifier counts as taken.
    s.PNSMID = CreerPNSMID([envoyes](const QString& A) { return envoyes && envoyes->NumeroArticleDePNSMID(A) != 0; });
    s.DateEnvoi = TDateTime::DepuisQDateTime(Maintenant()).Valeur();
    s._GenreCible = EnumEnEntierStocke(cible.genre);
    s.NomCible = cible.nom;
    s.NomClasseCible = cible.nomClasse;
    s.NumeroCible = cible.numero;
    s._GenreDestinataire = EnumEnEntierStocke(genre);
    s.NomDestinataire = NomPrenom(base, ADestinataire.NumeroRessource(), genre);
    s.TelDestinataire = TDestinataire::NumeroTelephonePortableFormate(ADestinataire.TelSMSIndicatif(), ADestinataire.TelSMSNumero());
    s.NumeroDestinataire = ADestinataire.NumeroRessource();
    // The label and number are written together or not at all: a template that no longer exists
    // leaves an empty label and number 0, not a number leading nowhere.
    s.LibelleSMSType = article ? article->Libelle : QString();
    s.NumeroSMSType = article ? modele : 0;
    s.Texte = FTexteSMS;

    const TStatutOu<uint32_t> cree = CreerSMSEnvoye(base, s);
    // The record is read back from the table, and the element below takes its identifier,
    // telephone and status from it. Those values are then the ones the base really holds.
    const TypeSMSEnvoye* enregistre = cree ? Article<TypeSMSEnvoye>(envoyes, cree.Valeur()) : nullptr;
    if (!enregistre) {
        --FNbSMS;
        return false;
    }
    TypeSMS& e = (*FTabSMS)[position];
    // The element is reset before it is filled, since the template's category and label are set
    // only when the template is found and would otherwise keep older values.
    e = TypeSMS{};
    e.ID = enregistre->PNSMID;
    e.Telephone = enregistre->TelDestinataire;
    e.MessageSMS = FTexteSMS;
    e.GenreRessourceInt = GenreRessourceInt(genre);
    e.GenreRessourceStr = GenreRessourceStr(genre);
    e.NomRessource = s.NomDestinataire;
    e.ClasseCible = cible.nomClasse;
    e.NomCible = cible.nom;
    e.CodeStatut = enregistre->CodeStatut;
    e.Erreur = enregistre->Erreur;
    e.Cout = enregistre->Cout;
    if (const TypeSMSType* m = Article<TypeSMSType>(base.XiSMSType(), enregistre->NumeroSMSType)) {
        const TRequetesVisuMessage* q = base.RequetesVisuMessage();
        e.NomCategorieSMSType = q ? q->CategorieSMSTypeNumero(enregistre->NumeroSMSType) : QString();
        e.LibelleSMSType = m->Libelle;
    }
    return true;
}

// Success means the gateway client accepted the run, not that each SMS was taken;
// NombreSMSCorrectementEnvoyes gives that count. An SMS too long and a failed sending both fall
// through to the clean-up below. After a length failure nothing has been posted, so normally no
// element is marked as handed over and the records made during the merge are removed.
bool TEnvoiSMS_OV::EnvoyerLesSMS(const QString& ACategorieSMS, const QString& ANomModeleSMS)
{
    if (!FContexte.Base)
        return false;
    if (VerifierLongueurSMS(FContexte.Alerter)) {
        const TSignalementSMS signaler = [this](const QString& T, const QString& X) { Alerter(T, X); };
        if (EnvoyerSMSEtSignaler(EnteteSMS(ACategorieSMS, ANomModeleSMS), FNbSMS, *FTabSMS, signaler, FContexte.Limites)) {
            // A status the base refuses to write is not the sending's outcome: the record keeps
            // its former status and the next refresh asks the gateway again.
            (void)MajSMSEnvoyesDuTableau(FNbSMS, *FTabSMS);
            return true;
        }
    }
    // The SMS the gateway took before a later post failed stay recorded with their status.
    int32_t transmis = 0;
    for (int32_t i = 1; i <= FNbSMS; ++i)
        if ((*FTabSMS)[i].CodeStatut == KStatutSMSTransmis)
            ++transmis;
    // The SMS handed over are packed into a second table, because the status update works on a
    // range starting at 1. With three SMS of which the first two were taken, n ends at 2 and the
    // third is left out: its record is about to be deleted, so no status is written to it. The
    // table is on the heap because of its size.
    if (transmis > 0) {
        auto tab = std::make_unique<TypeTabSMS>();
        int32_t n = 0;
        for (int32_t i = 1; i <= FNbSMS; ++i)
            if ((*FTabSMS)[i].CodeStatut == KStatutSMSTransmis)
                (*tab)[++n] = (*FTabSMS)[i];
        // As above: the gateway's failure is what the user was told.
        (void)MajSMSEnvoyesDuTableau(n, *tab);
    }
    // A record the base keeps is an SMS shown as not handed over, which it is.
    (void)SupprimerSMSNonTransmisDuTableau(FNbSMS, *FTabSMS);
    return false;
}

// Chooses by the status in the table given, not by the one stored in the base. Elements without
// identifier, or whose identifier the base does not know, are passed over. If nothing remains, the
// deletion gets an empty array and succeeds.
TStatut TEnvoiSMS_OV::SupprimerSMSNonTransmisDuTableau(int32_t ANombre, const TypeTabSMS& ATabSMS) const
{
    TXiSMSEnvoyeOV* envoyes = FContexte.Base ? FContexte.Base->XiSMSEnvoye() : nullptr;
    if (!envoyes)
        return TStatut::Echec(acces::MsgAucuneBaseOuverte());
    std::vector<uint32_t> numeros;
    std::set<uint32_t> vus;
    for (int32_t i = 1; i <= ANombre && i <= TypeTabSMS::Capacite; ++i) {
        if (ATabSMS[i].CodeStatut == KStatutSMSTransmis || ATabSMS[i].ID.isEmpty())
            continue;
        const uint32_t n = envoyes->NumeroArticleDePNSMID(ATabSMS[i].ID);
        // The set keeps a record named by two elements from being asked for deletion twice, while
        // the vector keeps the order of the table.
        if (n != 0 && vus.insert(n).second)
            numeros.push_back(n);
    }
    return SupprimerSMSEnvoyes(*FContexte.Base, numeros);
}

TypeEnteteSMS TEnvoiSMS_OV::EnteteSMS(const QString& ACategorieSMS, const QString& ANomModeleSMS) const
{
    TypeEnteteSMS e;
    e.NoClient = FContexte.NoClient;
    if (FContexte.Base) {
        const TXiEtablissement* etablissements = FContexte.Base->XiEtablissement();
        // The establishment's number is that of the principal establishment. It stays empty
        // without base or establishment table, and MettreAJourEtatSMSEnvoye tests for this before
        // asking the gateway.
        e.NoEtablissement = etablissements
                                ? TEtablissement::StrNumeroRNE(*FContexte.Base, etablissements->FNumeroEtablissementPrincipal)
                                : QString();
    }
    e.Produit = QStringLiteral("ORVANEL");
    e.Version = KVersion;
    e.SousVersion = KSousVersion;
    e.Release = KRelease;
    e.SousRelease = KSousRelease;
    e.IdentUtilConnecte = FContexte.IdentUtilConnecte;
    e.NomUtilConnecte = FContexte.NomUtilConnecte;
    e.NomCategorieSMSType = ACategorieSMS;
    e.LibelleSMSType = ANomModeleSMS;
    e.IpLocale = FContexte.IpLocale ? FContexte.IpLocale() : PremiereAdresseLocale();
    return e;
}

// Finds each record by identifier, creating it when missing, then writes status, error text and
// cost. Creation failures and write failures are kept apart: the first write failure stops later
// writes, whereas a refused creation only skips its own SMS.
TStatut TEnvoiSMS_OV::MajSMSEnvoyesDuTableau(int32_t ANombreSMSEnvoyes, const TypeTabSMS& ATabSMS) const
{
    TBaseXiOV* base = FContexte.Base;
    TXiSMSEnvoyeOV* envoyes = base ? base->XiSMSEnvoye() : nullptr;
    if (!envoyes)
        return TStatut::Echec(acces::MsgAucuneBaseOuverte());
    TStatut r;
    TStatut creation;
    for (int32_t i = 1; i <= ANombreSMSEnvoyes && i <= TypeTabSMS::Capacite; ++i) {
        const TypeSMS& sms = ATabSMS[i];
        // An element without identifier gets 0 and fails the creation test too, so it is passed
        // over without a failure.
        uint32_t n = sms.ID.isEmpty() ? 0 : envoyes->NumeroArticleDePNSMID(sms.ID);
        if (n == 0 && !sms.ID.isEmpty()) {
            // Known to the gateway, not to this base: recorded as an SMS to a student.
            TypeSMSEnvoye s;
            s.PNSMID = sms.ID;
            // The date is read back from the identifier, so the record does not take the time of
            // this update.
            s.DateEnvoi = TDateTime::DepuisQDateTime(DateDePNSMID(sms.ID)).Valeur();
            s._GenreCible = EnumEnEntierStocke(G::GIM_Etudiant);
            s._GenreDestinataire = EnumEnEntierStocke(G::GIM_Etudiant);
            s.TelDestinataire = sms.Telephone;
            s.Texte = sms.MessageSMS;
            const TStatutOu<uint32_t> cree = CreerSMSEnvoye(*base, s);
            // A record refused does not stop the statuses of the others.
            if (!cree && creation)
                creation = cree.Statut();
            // A refused creation gives 0, and the test below then writes no status for it.
            n = cree.ValeurOu(0);
        }
        if (n != 0 && r)
            r = ModifierEtatSMSEnvoye(*base, n, sms.CodeStatut, sms.Erreur, sms.Cout);
    }
    // A failed write takes precedence. If creation fails for SMS 1 and the status of SMS 2 is
    // written, r is still a success and the answer is the creation's failure.
    return r ? creation : r;
}

// Lists the SMS from the base's records, not from what the job held before, then has their
// statuses fetched and written. False covers a missing base or table, a missing establishment
// number and a failed request; the last two are alerted when the context allows it.
bool TEnvoiSMS_OV::MettreAJourEtatSMSEnvoye()
{
    TBaseXiOV* base = FContexte.Base;
    if (!base || !base->XiSMSEnvoye())
        return false;
    const TypeEnteteSMS entete = EnteteSMS(QString(), QString());
    // Checked before the table is emptied and the waiting box shown. A number made only of spaces
    // counts as missing.
    if (entete.NoEtablissement.trimmed().isEmpty()) {
        Alerter(QString(), Txt_(u"SupEnvoiSMSNoRNENonRenseigne"));
        return false;
    }
    InitTabSMS();
    TXiSMSEnvoyeOV* envoyes = base->XiSMSEnvoye();
    for (uint32_t n : envoyes->NumerosArticlesNonRecus()) {
        const TypeSMSEnvoye* s = Article<TypeSMSEnvoye>(envoyes, n);
        if (!s || FNbSMS >= TypeTabSMS::Capacite)
            continue;
        TypeSMS& e = (*FTabSMS)[++FNbSMS];
        // Only the identifier and the telephone are filled in for the request; the identifier is
        // what links the reply to the record afterwards.
        e.ID = s->PNSMID;
        e.Telephone = s->TelDestinataire;
    }
    bool r = false;
    // The work captures locals by reference and reports through r. Patienter must therefore run it
    // to its end before returning; run later, it would use dead variables and r would be answered
    // as false.
    const auto travail = [&] {
        const TSignalementSMS signaler = [this](const QString& T, const QString& X) { Alerter(T, X); };
        if (RecupererListeDeSMSEtSignaler(entete, FNbSMS, *FTabSMS, signaler, FContexte.Limites)) {
            // A status the base refuses to write is asked again by the next refresh.
            (void)MajSMSEnvoyesDuTableau(FNbSMS, *FTabSMS);
            // The update date moves only after a successful exchange, so a failed request leaves
            // the former date in place.
            if (TParametresTemps* p = base->ParametresTemps())
                p->SetDateMajSMS(TDateTime::DepuisQDateTime(Maintenant()));
            r = true;
        }
    };
    if (FContexte.Patienter)
        FContexte.Patienter(Txt_(u"SupEnvoiSMSMiseAJourEncours"), travail);
    else
        travail();
    return r;
}

// Starts from an empty table, where the other refresh first lists the SMS it asks about. An SMS of
// the period unknown to this base gets a record through MajSMSEnvoyesDuTableau.
bool TEnvoiSMS_OV::MettreAJourGlobaleEtatSMSEnvoye(const QDate& ADateDebut, const QDate& ADateFin)
{
    TBaseXiOV* base = FContexte.Base;
    if (!base)
        return false;
    InitTabSMS();
    const TSignalementSMS signaler = [this](const QString& T, const QString& X) { Alerter(T, X); };
    if (!RecupererTousLesSMSEtSignaler(EnteteSMS(QString(), QString()), FNbSMS, *FTabSMS, ADateDebut, ADateFin, signaler,
                                       FContexte.Limites))
        return false;
    // A status the base refuses to write is asked again by the next refresh.
    (void)MajSMSEnvoyesDuTableau(FNbSMS, *FTabSMS);
    if (TParametresTemps* p = base->ParametresTemps())
        p->SetDateMajSMS(TDateTime::DepuisQDateTime(Maintenant()));
    return true;
}

bool TEnvoiSMS_OV::AuMoinsUneBaliseDansTexte(const QString& ATexte, const QStringList* ATableBalises)
{
    if (!ATableBalises)
        return false;
    // The text is put in capitals once for the whole walk and each tag in turn, so «nomeleve» in
    // the text matches «NomEleve» in the table. Empty tags are skipped because any text contains
    // the empty string.
    const QString texte = ATexte.toUpper();
    for (const QString& b : *ATableBalises)
        if (!b.isEmpty() && texte.contains(b.toUpper()))
            return true;
    return false;
}

} // namespace orv
