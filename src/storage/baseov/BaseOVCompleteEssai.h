/*
 * Adds records to an already filled base, table by table, through one repeated sequence:
 * InitialiserArticle sets the defaults, a few fields are assigned, and CreerCS stores the record
 * and answers its number. Those numbers are the links between tables, so a referenced record is
 * created before the one that names it, and moving a block can break the blocks after it. Two
 * local lambdas shorten the sequence for resources and external files. References to records made
 * earlier, such as the subject, the course or the cursus, come from the TContenuEssai argument.
 */
#pragma once
// Test helper of the stored timetable base: completes the small base of TBaseOVNetEssai::Remplir
// so that every stored table of a current base holds at least one article: the reference and
// resource tables (holidays, admission modes, provinces, sites and their journey, resources with
// their partitions, relations, labels, availabilities, protections, quotas, students and
// subjects), the course relations, the cursus of a class and its personalisation, programmes
// and their contents, attached documents, booking requests with their history and relations,
// situations and professions, diplomas, letters, mails, SMS, print formats, external files and
// one publication setting.
//
//   essaibaseov::TBaseOVNetEssai b;
//   (void)b.Nouvelle();
//   RemplirTablesRestantes(b, b.Remplir());

#include "domain/cours/ProtectionRessource.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/Programme.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/documents/FormatImpression.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/JourFerie.h"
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
#include "domain/referentiel/Site.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "storage/baseov/BaseOVNetEssai.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/tables/RelationDemandeReservationSousFamille.h"
#include "timetable/tables/RelationDocumentJoint.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationProgrammeRessource.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/Situation.h"
#include "timetable/tables/SousFamille.h"
#include "timetable/tables/TrajetSite.h"

namespace orv::essaibaseov {

// AContenu must describe the content of this same ABase, since its numbers are used as references
// without being checked. The base must also already have a default calendar and at least one
// cursus contribution. Nothing looks for articles left by a former call, so a second call on the
// same base would try to create all of them again. Nothing is returned: callers find the new
// records through the tables.
inline void RemplirTablesRestantes(TBaseOVNetEssai& ABase, const TContenuEssai& AContenu)
{
    TBaseXiOV& x = *ABase.BaseXi;
    const TContenuEssai& r = AContenu;
    // Creates a resource of the given kind and answers its number. The kind goes to
    // InitialiserRessource rather than being assigned afterwards, so the defaults can depend on
    // it.
    const auto ressource = [&](TypeGenreRessource AGenre, const QString& ANom) {
        TypeRessource res;
        x.XiRessource()->InitialiserRessource(res, AGenre);
        res.Nom = ANom;
        // Only these three kinds are given the default calendar. For a teacher or a room,
        // NumeroCalendrier stays as InitialiserRessource left it.
        if (AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD
            || AGenre == TypeGenreRessource::Option)
            res.NumeroCalendrier = x.XiCalendrier()->NumeroDuCalendrierParDefaut();
        return x.XiRessource()->CreerCS(res);
    };
    // Records an external file and answers its number. Only the table entry is made here: the path
    // and the size of 120 are plain values, and no file is written at that path by this lambda.
    const auto fichier = [&](uint32_t AGenre, const QString& AChemin) {
        TypeFichierExterne f;
        x.XiFichierExterne()->InitialiserArticle(f);
        f.Genre = AGenre;
        f.CheminRelatif = AChemin;
        f.Taille = 120;
        return x.XiFichierExterne()->CreerCS(f);
    };

    // The five records from here to the profession hold no reference set by this function and
    // their numbers are not kept, so their order among themselves does not matter.
    TypeJourFerie ferie;
    x.XiJourFerie()->InitialiserArticle(ferie);
    // Start and end share one value, so the holiday begins and ends on the same date.
    ferie.DateDebut = ferie.DateFin = 45047.0;
    x.XiJourFerie()->CreerCS(ferie);
    TypeModaliteAdmission modalite;
    x.XiModaliteAdmission()->InitialiserArticle(modalite);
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

    TypeSite site;
    x.XiSite()->InitialiserArticle(site);
    site.Nom = TypeChaineCourte<30>(QStringLiteral("Annexe"));
    const uint32_t annexe = x.XiSite()->CreerCS(site);
    // The record is reused without another InitialiserArticle: only the name changes, and whatever
    // else it holds goes into the second site too. Two sites are needed because the journey names
    // one at each end.
    site.Nom = TypeChaineCourte<30>(QStringLiteral("Campus nord"));
    const uint32_t nord = x.XiSite()->CreerCS(site);
    TypeTrajetSite trajet;
    x.XiTrajetSite()->InitialiserArticle(trajet);
    trajet.NumeroSiteA = annexe;
    trajet.NumeroSiteB = nord;
    trajet.DureeTrajet = 2;
    x.XiTrajetSite()->CreerCS(trajet);

    TypeFamille famille;
    x.XiFamille()->InitialiserArticle(famille);
    famille.Nom = QStringLiteral("Sciences");
    const uint32_t numeroFamille = x.XiFamille()->CreerCS(famille);
    // The subfamily carries the number of its family, so the family has to exist first.
    TypeSousFamille sousFamille;
    x.XiSousFamille()->InitialiserArticle(sousFamille);
    sousFamille.NumeroFamille = numeroFamille;
    sousFamille.Nom = QStringLiteral("Exactes");
    const uint32_t numeroSousFamille = x.XiSousFamille()->CreerCS(sousFamille);
    TypeRelationFamille rf;
    x.XiRelationFamille()->InitialiserArticle(rf);
    // NumeroElement is a bare number and GenreFamille says what it refers to: here GF_Matieres
    // goes with the subject r.Maths. Changing one without the other would make the number point
    // into the wrong table.
    rf.NumeroElement = r.Maths;
    rf.GenreFamille = TypeGenreFamilles::GF_Matieres;
    rf.NumeroFamille = numeroFamille;
    // The relation names both levels, and they must agree: this subfamily was created with the
    // same numeroFamille.
    rf.NumeroSousFamille = numeroSousFamille;
    x.XiRelationFamille()->CreerCS(rf);

    // The resources come before everything that links them, since their numbers are reused down to
    // the end of the function. The class and the TD receive the default calendar from the lambda;
    // the others do not.
    const uint32_t prof = ressource(TypeGenreRessource::Professeur, QStringLiteral("DURAND"));
    const uint32_t diplome = ressource(TypeGenreRessource::Professeur, QStringLiteral("AGREGATION"));
    const uint32_t classe = ressource(TypeGenreRessource::Classe, QStringLiteral("L1 A"));
    const uint32_t groupe = ressource(TypeGenreRessource::TD, QStringLiteral("L1 A TD1"));
    const uint32_t salle = ressource(TypeGenreRessource::Salle, QStringLiteral("B 204"));
    // The partition belongs to the class, and the TD is then attached to it by a separate
    // relation, so the order is class and TD, partition, relation.
    TypePartition partition;
    x.XiPartition()->InitialiserArticle(partition);
    partition.Nom = QStringLiteral("Demi-groupes");
    partition.NumeroClasse = classe;
    const uint32_t numeroPartition = x.XiPartition()->CreerCS(partition);
    TypeRelationRessourcePartition rp;
    x.XiRelationRessourcePartition()->InitialiserArticle(rp);
    rp.NumeroRessource = groupe;
    rp.NumeroPartition = numeroPartition;
    x.XiRelationRessourcePartition()->CreerCS(rp);
    // The pair of class and TD goes into two tables. This one states the kind of each side next to
    // its number, and the kinds must match those the resources were created with; the
    // TypeLiensPartie record that follows is given the numbers alone.
    TypeRelationRessources rr;
    x.XiRelationRessources()->InitialiserArticle(rr);
    rr.GenreRessource1 = TypeGenreRessource::Classe;
    rr.NumeroRessource1 = classe;
    rr.GenreRessource2 = TypeGenreRessource::TD;
    rr.NumeroRessource2 = groupe;
    x.XiRelationRessources()->CreerCS(rr);
    TypeLiensPartie lp;
    x.XiLiensPartie()->InitialiserArticle(lp);
    lp.NumeroRessource1 = classe;
    lp.NumeroRessource2 = groupe;
    x.XiLiensPartie()->CreerCS(lp);
    TypeLibelleClasse lc;
    x.XiLibelleClasse()->InitialiserArticle(lc);
    lc.NumeroClasse = classe;
    lc.NomComplet = QStringLiteral("Licence première année, groupe A");
    x.XiLibelleClasse()->CreerCS(lc);
    TypeLibelleSalle ls;
    x.XiLibelleSalle()->InitialiserArticle(ls);
    ls.NumeroSalle = salle;
    ls.NomComplet = QStringLiteral("Bâtiment B, salle 204");
    x.XiLibelleSalle()->CreerCS(ls);
    TypeDisponibiliteRessource dr;
    x.XiDisponibiliteRessource()->InitialiserArticle(dr);
    dr.Genre = TypeGenreDisponibilite::GRVoeu;
    dr.NumeroRessource = prof;
    dr.PlaceDebut = 4;
    dr.PlaceFin = 7;
    dr.DomaineDisponibilite = DomainePlein;
    x.XiDisponibiliteRessource()->CreerCS(dr);
    TypeProtectionRessource pr;
    x.XiProtectionRessource()->InitialiserArticle(pr);
    pr.GenreRessource = TypeGenreRessource::Professeur;
    pr.NumeroRessource = prof;
    // The protection applies to a pair of kind and number, here a user and r.Copie. The same pair
    // is used again as the recipient of the booking request.
    pr.Administre = TypeAdministre{TypeGenreAdministre::User, r.Copie};
    x.XiProtectionRessource()->CreerCS(pr);
    // Only the teacher is set: the quotas themselves keep their initial values, which is enough
    // for the table to hold an article.
    TypeQuotitesProfesseur qp;
    x.XiQuotitesProfesseur()->InitialiserArticle(qp);
    qp.NumeroProfesseur = prof;
    x.XiQuotitesProfesseur()->CreerCS(qp);
    TypeRelationRessourceEleve re;
    x.XiRelationRessourceEleve()->InitialiserArticle(re);
    re.GenreRessource = TypeGenreRessource::Classe;
    re.NumeroRessource = classe;
    re.NumeroEleve = r.Eleve;
    // The entry value must stay below the exit value for the stay to make sense: 45170 comes
    // before 45473.
    re.DateEntree = 45170.0;
    re.DateSortie = 45473.0;
    x.XiRelationRessourceEleve()->CreerCS(re);
    TypeRelationRessourceMatiere rm;
    x.XiRelationRessourceMatiere()->InitialiserArticle(rm);
    rm.GenreRessource = TypeGenreRessource::Professeur;
    rm.NumeroRessource = prof;
    rm.NumeroMatiere = r.Maths;
    x.XiRelationRessourceMatiere()->CreerCS(rm);
    TypeRelationProfesseurDiplome pd;
    x.XiRelationProfesseurDiplome()->InitialiserArticle(pd);
    pd.NumeroProfesseur = prof;
    pd.NumeroDiplome = diplome;
    x.XiRelationProfesseurDiplome()->CreerCS(pd);

    // Places the teacher in the existing course. The number is kept because a booking relation
    // refers to this course relation further on.
    TypeRelationCours rc;
    x.XiRelationCours()->InitialiserArticle(rc);
    rc.NumeroCours = r.Cours;
    rc.NumeroRessource = prof;
    rc.Genre = TypeGenreRessource::Professeur;
    rc.DomaineRelation = DomainePlein;
    const uint32_t relationCours = x.XiRelationCours()->CreerCS(rc);
    TypeRessourceCursus rcu;
    x.XiRessourceCursus()->InitialiserArticle(rcu);
    rcu.NumeroRessource = classe;
    rcu.NumeroCursus = r.Cursus;
    // The link uses the same default calendar that the class received when it was created, so the
    // class and its cursus agree.
    rcu.NumeroCalendrier = x.XiCalendrier()->NumeroDuCalendrierParDefaut();
    const uint32_t ressourceCursus = x.XiRessourceCursus()->CreerCS(rcu);
    TypePersonnalisationCursus pc;
    x.XiPersonnalisationCursus()->InitialiserArticle(pc);
    pc.NoRessourceCursus = ressourceCursus;
    // Takes the first contribution already in the base, since this function creates none. The list
    // must not be empty: calling front() on an empty container is undefined behaviour.
    pc.NoApportCursus = x.XiApportCursus()->NumerosArticles().front();
    x.XiPersonnalisationCursus()->CreerCS(pc);

    // The teacher is set on the programme itself, while the subject and the class are tied to it
    // by TypeRelationProgrammeRessource. The content needs the programme's number, and the
    // document relation needs the content's.
    TypeProgramme programme;
    x.XiProgramme()->InitialiserArticle(programme);
    programme.Nom = QStringLiteral("Analyse 1");
    programme.NoRessource = prof;
    const uint32_t numeroProgramme = x.XiProgramme()->CreerCS(programme);
    TypeProgrammeContenu contenu;
    x.XiProgrammeContenu()->InitialiserArticle(contenu);
    contenu.NoProgramme = numeroProgramme;
    contenu.Nom = QStringLiteral("Suites");
    contenu.Description = QStringLiteral("Suites réelles, limites");
    contenu.NbSeance = 3;
    contenu.NoOrdre = 1;
    const uint32_t numeroContenu = x.XiProgrammeContenu()->CreerCS(contenu);
    TypeRelationProgrammeRessource rpr;
    x.XiRelationProgrammeRessource()->InitialiserArticle(rpr);
    rpr.NumeroProgramme = numeroProgramme;
    rpr.NumeroMatiere = r.Maths;
    rpr.NumeroRessource = classe;
    x.XiRelationProgrammeRessource()->CreerCS(rpr);
    TypeDocumentJoint doc;
    x.XiDocumentJoint()->InitialiserArticle(doc);
    doc.NumeroRessource = prof;
    // The external file is created while the document is being filled, so its number exists before
    // the document is stored. The four calls to this lambda use the kinds 1 to 4, once each.
    doc.NumeroFichierExterne = fichier(1, QStringLiteral("suites.pdf"));
    doc.PathOriginalSurClient = QStringLiteral("suites.pdf");
    const uint32_t numeroDoc = x.XiDocumentJoint()->CreerCS(doc);
    TypeRelationDocumentJoint rdj;
    x.XiRelationDocumentJoint()->InitialiserArticle(rdj);
    rdj.NumeroProgrammeContenu = numeroContenu;
    rdj.NumeroDocumentJoint = numeroDoc;
    x.XiRelationDocumentJoint()->CreerCS(rdj);

    // The history comes before the request, because the request stores its number in
    // HistoriqueCours.
    TypeDemandeReservationHistoriqueCours h;
    x.XiDemandeReservationHistoriqueCours()->InitialiserArticle(h);
    h.DureeDemande = 4;
    h.Place = 12;
    h.NumeroMatiere = r.Maths;
    h.NumeroTypologie = r.Atelier;
    const uint32_t historique = x.XiDemandeReservationHistoriqueCours()->CreerCS(h);
    TypeDemandeReservation d;
    x.XiDemandeReservation()->InitialiserArticle(d);
    d.NumeroDemandeur = prof;
    // 0x7 is 111 in binary, its three lowest bits, whereas the room of the history gets 0x6, or
    // 110, which leaves out the lowest. As the values differ, mixing up the two fields would show
    // when they are compared.
    d.DomaineDemande = TypeDomaine(uint64_t(0x7));
    d.Effectif = 24;
    // The request is in its validated state and so also names a course, the same r.Cours that the
    // course relation uses.
    d.EtatDemande = TypeEtatDemandeReservation::tdrDemandeValidee;
    d.NumeroCours = r.Cours;
    d.HistoriqueCours = historique;
    d.CommentaireDemandeur = QStringLiteral("vidéoprojecteur");
    const uint32_t demande = x.XiDemandeReservation()->CreerCS(d);
    TypeRelationDemandeReservationSalleInitiale dsi;
    // This relation and the next three all hang on the request, each through a different kind of
    // target: a room, a user, a course relation and a subfamily.
    x.XiRelationDemandeReservationSalleInitiale()->InitialiserArticle(dsi);
    dsi.NumeroDemandeReservation = demande;
    dsi.NumeroRessource = salle;
    x.XiRelationDemandeReservationSalleInitiale()->CreerCS(dsi);
    TypeRelationDemandeReservationDestinataire dd;
    x.XiRelationDemandeReservationDestinataire()->InitialiserArticle(dd);
    dd.NumeroDemandeReservation = demande;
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
    dsf.NumeroSousFamille = numeroSousFamille;
    x.XiRelationDemandeReservationSousFamille()->CreerCS(dsf);
    TypeRelationDemandeReservationHistoriqueCoursRessource dhr;
    x.XiRelationDemandeReservationHistoriqueCoursRessource()->InitialiserArticle(dhr);
    // Unlike the relations before it, this one refers to the history record and not to the
    // request.
    dhr.NumeroDemandeReservationHistoriqueCours = historique;
    dhr.NumeroRessource = salle;
    dhr.DomaineRessource = TypeDomaine(uint64_t(0x6));
    x.XiRelationDemandeReservationHistoriqueCoursRessource()->CreerCS(dhr);

    TypeLettreType lettreType;
    x.XiLettreType()->InitialiserArticle(lettreType);
    lettreType.Libelle = QStringLiteral("Relevé d'absences");
    // The category is stored as a plain integer, hence the cast. Letters take theirs from
    // TypeCategorieMessage and mails from TypeCategorieModeleMail, so the compiler will not notice
    // a value taken from the wrong enumeration.
    lettreType._Categorie = int32_t(TypeCategorieMessage::CM_Absence);
    lettreType.ProduitsUtilisateurs = {TypeProduitSarvex::PSX_OV};
    lettreType.NumeroFichierExterne = fichier(2, QStringLiteral("releve.cou"));
    const uint32_t numeroLettreType = x.XiLettreType()->CreerCS(lettreType);
    TypeLettreEnvoyee lettre;
    x.XiLettreEnvoyee()->InitialiserArticle(lettre);
    // Recipient and target are the same teacher. The name is stored as text beside the number, so
    // it has to be kept equal to the name given to that resource by hand.
    lettre.NumeroDestinataire = prof;
    lettre.NumeroCible = prof;
    lettre.NomDestinataire = QStringLiteral("DURAND");
    lettre.NumeroLettreType = numeroLettreType;
    // The sent letter has its own external file, distinct from the one of its letter type.
    lettre.NumeroFichierExterne = fichier(3, QStringLiteral("envoi.rtf"));
    lettre.ProduitEnvoyeur = TypeProduitSarvex::PSX_OV;
    x.XiLettreEnvoyee()->CreerCS(lettre);
    // The SMS type is created first because the sent message refers to it by number.
    TypeSMSType sms;
    x.XiSMSType()->InitialiserArticle(sms);
    sms.Libelle = QStringLiteral("Rappel");
    sms.Texte = QStringLiteral("Réunion à 18 h");
    const uint32_t numeroSMS = x.XiSMSType()->CreerCS(sms);
    TypeSMSEnvoye envoye;
    x.XiSMSEnvoye()->InitialiserArticle(envoye);
    envoye.PNSMID = QStringLiteral("A1B2");
    envoye.NumeroSMSType = numeroSMS;
    envoye.NumeroDestinataire = prof;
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
    // The current value and the default are set to the same text, so this setting does not tell
    // the two fields apart when it is read back. The text goes with the string type chosen on the
    // next line.
    publication.Valeur = publication.ValeurParDefaut = QStringLiteral("Emplois du temps");
    publication.TypeVariable = TypeHttpVariable::TypeHttpString;
    publication.Publie = true;
    x.XiPublicationSurInternet()->CreerCS(publication);
}

} // namespace orv::essaibaseov
