/*
 * Adds one linked set of rows to a base that already has its main content, working through the
 * tables in dependency order. Each row follows the same three steps: InitialiserArticle prepares a
 * local article, the fields that matter are set over it, and CreerCS inserts it and gives back its
 * number. Those numbers are the only link between the blocks: a number kept from one insertion
 * becomes a reference field of a later row. The other references come from the content passed in,
 * or are looked up in the base's own tables.
 */
#pragma once
// Test helper of the stored timetable base: completes the small base of TBaseOVNetEssai::Remplir
// so that every stored table of a current base holds at least one article: admission modes,
// provinces, situations and professions, a course relation, the cursus of a class and its
// personalisation, a programme with its content, an attached document, a booking request with
// its history and relations, letters, mails, SMS, a print format, external files and one
// publication setting.
//
//   test::TBaseOVNetEssai b;
//   (void)b.Nouvelle();
//   RemplirTablesRestantes(b, b.Remplir());

#include "domain/cours/RelationCours.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/Programme.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/documents/FormatImpression.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/MailType.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/messages/SMSType.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Profession.h"
#include "domain/referentiel/Province.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/tables/RelationDemandeReservationSousFamille.h"
#include "timetable/tables/RelationDocumentJoint.h"
#include "timetable/tables/RelationProgrammeRessource.h"
#include "timetable/tables/Situation.h"

namespace orv::test {

// AContenu has to describe this same ABase, because its numbers are written as references without
// any check here. The function returns nothing, so a caller finds the new rows through the tables.
// It does not test for rows already present: a second call runs all the insertions again. If an
// insertion throws, the rows inserted before it are not removed here.
inline void RemplirTablesRestantes(TBaseOVNetEssai& ABase, const TContenuEssai& AContenu)
{
    TBaseXiOV& x = *ABase.BaseXi;
    const TContenuEssai& r = AContenu;
    // Inserts an external file row and returns its number, ready for a NumeroFichierExterne field.
    // Only the row is made: the path is plain text, nothing is opened on disk, and the size is a
    // fixed 120. As the call sits on the right of an assignment, the file row exists before the
    // row that refers to it is inserted.
    const auto fichier = [&](uint32_t AGenre, const QString& AChemin) {
        TypeFichierExterne f;
        x.XiFichierExterne()->InitialiserArticle(f);
        f.Genre = AGenre;
        f.CheminRelatif = AChemin;
        f.Taille = 120;
        return x.XiFichierExterne()->CreerCS(f);
    };

    // These four rows stand alone: they refer to nothing, and their numbers are dropped because no
    // later row needs them.
    TypeModaliteAdmission modalite;
    x.XiModaliteAdmission()->InitialiserArticle(modalite);
    // This label is a short string of capacity 60, hence the explicit conversion; the labels below
    // take the QString directly.
    modalite.Libelle = TypeChaineCourte<60>(QStringLiteral("Sur dossier"));
    x.XiModaliteAdmission()->CreerCS(modalite);
    TypeProvince province;
    x.XiProvince()->InitialiserArticle(province);
    province.Nom = QStringLiteral("Rhône");
    x.XiProvince()->CreerCS(province);
    TypeSituation situation;
    x.XiSituation()->InitialiserArticle(situation);
    situation.Libelle = QStringLiteral("Salarié");
    x.XiSituation()->CreerCS(situation);
    TypeProfession profession;
    x.XiProfession()->InitialiserArticle(profession);
    profession.Libelle = QStringLiteral("Infirmière");
    x.XiProfession()->CreerCS(profession);

    TypeRelationCours rc;
    x.XiRelationCours()->InitialiserArticle(rc);
    rc.NumeroCours = r.Cours;
    rc.NumeroRessource = r.Professeur;
    // The kind has to agree with the resource number set above, here a teacher for a teacher's
    // number.
    rc.Genre = TypeGenreRessource::Professeur;
    rc.DomaineRelation = DomainePlein;
    // Kept for the booking request, which is tied to this course relation further down.
    const uint32_t relationCours = x.XiRelationCours()->CreerCS(rc);
    TypeRessourceCursus rcu;
    x.XiRessourceCursus()->InitialiserArticle(rcu);
    rcu.NumeroRessource = r.Classe;
    rcu.NumeroCursus = r.Cursus;
    // Looked up in the base, since the content passed in is not used for the calendar.
    rcu.NumeroCalendrier = x.XiCalendrier()->NumeroDuCalendrierParDefaut();
    const uint32_t ressourceCursus = x.XiRessourceCursus()->CreerCS(rcu);
    TypePersonnalisationCursus pc;
    x.XiPersonnalisationCursus()->InitialiserArticle(pc);
    pc.NoRessourceCursus = ressourceCursus;
    // Takes the first contribution already in the table. This function inserts none itself, so the
    // table must not be empty at this point: front() on an empty list is undefined behaviour.
    pc.NoApportCursus = x.XiApportCursus()->NumerosArticles().front();
    x.XiPersonnalisationCursus()->CreerCS(pc);

    TypeProgramme programme;
    x.XiProgramme()->InitialiserArticle(programme);
    programme.Nom = QStringLiteral("Analyse 1");
    programme.NoRessource = r.Professeur;
    const uint32_t numeroProgramme = x.XiProgramme()->CreerCS(programme);
    TypeProgrammeContenu contenu;
    x.XiProgrammeContenu()->InitialiserArticle(contenu);
    contenu.NoProgramme = numeroProgramme;
    contenu.Nom = QStringLiteral("Suites");
    contenu.Description = QStringLiteral("Suites réelles, limites");
    contenu.NbSeance = 3;
    contenu.NoOrdre = 1;
    // The number is kept because the attached document is linked to this content, not to the
    // programme itself.
    const uint32_t numeroContenu = x.XiProgrammeContenu()->CreerCS(contenu);
    TypeRelationProgrammeRessource rpr;
    x.XiRelationProgrammeRessource()->InitialiserArticle(rpr);
    rpr.NumeroProgramme = numeroProgramme;
    rpr.NumeroMatiere = r.Maths;
    rpr.NumeroRessource = r.Classe;
    x.XiRelationProgrammeRessource()->CreerCS(rpr);
    TypeDocumentJoint doc;
    x.XiDocumentJoint()->InitialiserArticle(doc);
    doc.NumeroRessource = r.Professeur;
    doc.NumeroFichierExterne = fichier(1, QStringLiteral("suites.pdf"));
    doc.PathOriginalSurClient = QStringLiteral("suites.pdf");
    const uint32_t numeroDoc = x.XiDocumentJoint()->CreerCS(doc);
    // Joins the two rows made above, so both the content and the document must be inserted first.
    TypeRelationDocumentJoint rdj;
    x.XiRelationDocumentJoint()->InitialiserArticle(rdj);
    rdj.NumeroProgrammeContenu = numeroContenu;
    rdj.NumeroDocumentJoint = numeroDoc;
    x.XiRelationDocumentJoint()->CreerCS(rdj);

    // The history row comes before the request because the request holds its number, not the
    // reverse.
    TypeDemandeReservationHistoriqueCours h;
    x.XiDemandeReservationHistoriqueCours()->InitialiserArticle(h);
    h.DureeDemande = 4;
    h.Place = 12;
    h.NumeroMatiere = r.Maths;
    h.NumeroTypologie = r.Atelier;
    const uint32_t historique = x.XiDemandeReservationHistoriqueCours()->CreerCS(h);
    TypeDemandeReservation d;
    x.XiDemandeReservation()->InitialiserArticle(d);
    d.NumeroDemandeur = r.Professeur;
    // Mask 0x7 sets bits 0, 1 and 2. The history's room further down uses 0x6, bits 1 and 2, so
    // its domain lies inside the requested one.
    d.DomaineDemande = TypeDomaine(uint64_t(0x7));
    d.Effectif = 24;
    d.EtatDemande = TypeEtatDemandeReservation::tdrDemandeValidee;
    d.NumeroCours = r.Cours;
    d.HistoriqueCours = historique;
    d.CommentaireDemandeur = QStringLiteral("vidéoprojecteur");
    const uint32_t demande = x.XiDemandeReservation()->CreerCS(d);
    TypeRelationDemandeReservationSalleInitiale dsi;
    x.XiRelationDemandeReservationSalleInitiale()->InitialiserArticle(dsi);
    dsi.NumeroDemandeReservation = demande;
    dsi.NumeroRessource = r.Salle;
    x.XiRelationDemandeReservationSalleInitiale()->CreerCS(dsi);
    TypeRelationDemandeReservationDestinataire dd;
    x.XiRelationDemandeReservationDestinataire()->InitialiserArticle(dd);
    dd.NumeroDemandeReservation = demande;
    // A recipient is a kind and a number together; the number alone would not tell which table it
    // belongs to.
    dd.Destinataire = TypeAdministre{TypeGenreAdministre::User, r.Copie};
    x.XiRelationDemandeReservationDestinataire()->CreerCS(dd);
    TypeRelationDemandeReservationRelationCours drc;
    x.XiRelationDemandeReservationRelationCours()->InitialiserArticle(drc);
    drc.NumeroDemandeReservation = demande;
    drc.NumeroRelationCours = relationCours;
    x.XiRelationDemandeReservationRelationCours()->CreerCS(drc);
    TypeRelationDemandeReservationSousFamille dsf;
    x.XiRelationDemandeReservationSousFamille()->InitialiserArticle(dsf);
    dsf.NumeroDemandeReservation = demande;
    dsf.NumeroSousFamille = r.SousFamille;
    x.XiRelationDemandeReservationSousFamille()->CreerCS(dsf);
    TypeRelationDemandeReservationHistoriqueCoursRessource dhr;
    x.XiRelationDemandeReservationHistoriqueCoursRessource()->InitialiserArticle(dhr);
    // Unlike the four relations above, this one hangs on the history's number. Both are plain
    // uint32_t, so the compiler would not notice a swap with the request's number.
    dhr.NumeroDemandeReservationHistoriqueCours = historique;
    dhr.NumeroRessource = r.Salle;
    dhr.DomaineRessource = TypeDomaine(uint64_t(0x6));
    x.XiRelationDemandeReservationHistoriqueCoursRessource()->CreerCS(dhr);

    TypeLettreType lettreType;
    x.XiLettreType()->InitialiserArticle(lettreType);
    lettreType.Libelle = QStringLiteral("Relevé d'absences");
    // The category is stored as an integer, so the cast hides which enumeration it came from.
    // Letters use TypeCategorieMessage, while the mail below uses TypeCategorieModeleMail.
    lettreType._Categorie = int32_t(TypeCategorieMessage::CM_Absence);
    lettreType.ProduitsUtilisateurs = {TypeProduitSarvex::PSX_OV};
    lettreType.NumeroFichierExterne = fichier(2, QStringLiteral("releve.cou"));
    const uint32_t numeroLettreType = x.XiLettreType()->CreerCS(lettreType);
    TypeLettreEnvoyee lettre;
    x.XiLettreEnvoyee()->InitialiserArticle(lettre);
    lettre.NumeroDestinataire = r.Professeur;
    lettre.NumeroCible = r.Professeur;
    // The name is a literal, not read from the teacher's row, so it does not follow a change made
    // there.
    lettre.NomDestinataire = QStringLiteral("DURAND");
    lettre.NumeroLettreType = numeroLettreType;
    lettre.NumeroFichierExterne = fichier(3, QStringLiteral("envoi.rtf"));
    lettre.ProduitEnvoyeur = TypeProduitSarvex::PSX_OV;
    x.XiLettreEnvoyee()->CreerCS(lettre);
    TypeSMSType sms;
    x.XiSMSType()->InitialiserArticle(sms);
    sms.Libelle = QStringLiteral("Rappel");
    sms.Texte = QStringLiteral("Réunion à 18 h");
    const uint32_t numeroSMS = x.XiSMSType()->CreerCS(sms);
    TypeSMSEnvoye envoye;
    x.XiSMSEnvoye()->InitialiserArticle(envoye);
    envoye.PNSMID = QStringLiteral("A1B2");
    envoye.NumeroSMSType = numeroSMS;
    envoye.NumeroDestinataire = r.Professeur;
    envoye.Cout = 0.07;
    x.XiSMSEnvoye()->CreerCS(envoye);
    TypeMailType mail;
    x.XiMailType()->InitialiserArticle(mail);
    mail.Libelle = QStringLiteral("Fiche");
    mail.Objet = QStringLiteral("Votre cours");
    mail._Categorie = int32_t(TypeCategorieModeleMail::CMM_FicheCours);
    x.XiMailType()->CreerCS(mail);
    TypeFormatImpression format;
    x.XiFormatImpression()->InitialiserArticle(format);
    format.NomDuFormat = QStringLiteral("Emploi du temps A3");
    format.NumeroFichierExterne = fichier(4, QStringLiteral("a3.fim"));
    format.DateModification = 45100.5;
    x.XiFormatImpression()->CreerCS(format);
    TypePublicationSurInternet publication;
    x.XiPublicationSurInternet()->InitialiserArticle(publication);
    publication.Nom = QStringLiteral("Titre");
    // Assigned from right to left, so the value equals its own default.
    publication.Valeur = publication.ValeurParDefaut = QStringLiteral("Emplois du temps");
    publication.TypeVariable = TypeHttpVariable::TypeHttpString;
    publication.Publie = true;
    x.XiPublicationSurInternet()->CreerCS(publication);
}

} // namespace orv::test
