/*
 * Fills the student and teacher information sheets from the open base, turning stored numbers into
 * the texts to print. A student's sheet is read in one pass: the identity first, then the groups
 * and options, then the guardians, all into the same record. Civilities, places and countries go
 * through the two identity worlds made here, while the other labels come straight from the base's
 * tables. A table that is absent or a number that is not found leaves its text empty instead of
 * failing the sheet.
 */
#include "app/mondes/identite/ContenuFichesRenseignementProgramme.h"

#include "app/mondes/identite/MondeIdentiteEleveProgramme.h"
#include "app/mondes/identite/MondeIdentiteProfesseurProgramme.h"
#include "domain/eleves/Eleve.h"
#include "domain/enums/Enumerations.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Profession.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/DateTime.h"
#include "screens/personnes/scolarite/MondeScolariteEleve.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/Responsable.h"
#include "timetable/tables/Situation.h"
#include "timetable/visu/RequetesVisuEleve.h"

#include <algorithm>

namespace orv {

// AFabrique is handed *FEleves, so FEleves has to be declared before FAppartenances in the class:
// members are built in declaration order, whatever the order written here.
TContenuFichesRenseignementProgramme::TContenuFichesRenseignementProgramme(TBaseXiOV& ABase,
                                                                           const TFabriqueAppartenancesEleve& AFabrique)
    : FBase(ABase), FEleves(FairePossede<TMondeIdentiteEleveProgramme>(ABase)),
      FProfesseurs(FairePossede<TMondeIdentiteProfesseurProgramme>(ABase)), FAppartenances(AFabrique(ABase, *FEleves))
{
}

TContenuFichesRenseignementProgramme::~TContenuFichesRenseignementProgramme() = default;

// Serves students, guardians and teachers alike: the place, province and country are looked up
// through the students' world whoever the address belongs to. The province stays empty when that
// world works without provinces.
TAdresseFiche TContenuFichesRenseignementProgramme::Adresse(const TypeAdresse& AAdresse)
{
    TAdresseFiche a;
    a.Lignes = {AAdresse.Adresse1, AAdresse.Adresse2, AAdresse.Adresse3, AAdresse.Adresse4};
    a.CodePostal = AAdresse.CodePostal;
    a.Ville = FEleves->LibelleLieu(AAdresse.Ville);
    if (FEleves->AvecProvinces())
        a.Province = FEleves->NomProvince(AAdresse.NumeroProvince);
    a.Pays = FEleves->NomPays(AAdresse.NumeroPays);
    return a;
}

// Answers false and leaves AEleve as it was when the student can't be read. Once the student is
// read, missing details only leave blanks and the answer is true.
bool TContenuFichesRenseignementProgramme::LireEleve(uint32_t ANumero, TFicheEleveImp& AEleve)
{
    TypeEleve e;
    if (!FEleves->LireEleve(ANumero, e))
        return false;
    // The record may be reused from one student to the next. LireResponsables appends to its list,
    // so without this reset the previous student's guardians would stay.
    AEleve = TFicheEleveImp();
    // Two values mean no civility: 0, and the number the world gives its empty civility. Both
    // leave the text blank.
    if (e.NumeroCivilite != 0 && e.NumeroCivilite != FEleves->CiviliteVide())
        AEleve.Civilite = FEleves->TexteCivilite(e.NumeroCivilite).trimmed();
    AEleve.Nom = e.Nom;
    AEleve.Prenom = e.Prenom;
    AEleve.NumeroNational = e.NumeroNational;
    AEleve.Feminin = e.InfoNaissance.Sexe;
    AEleve.NomJeuneFille = e.NomJF;
    AEleve.DateNaissance = e.InfoNaissance.Date;
    AEleve.LieuNaissance = FEleves->LibelleLieu(e.InfoNaissance.NumeroLieu);
    AEleve.Nationalite = FEleves->Nationalite(e.InfoNaissance.Nationalite);
    AEleve.Adresse = Adresse(e.Adresse);
    AEleve.Telephones.Fixe = e.Telephone.Fixe;
    AEleve.Telephones.Portable = e.Telephone.Portable.Numero;
    AEleve.Telephones.DestinataireSMS = e.AvecReceptionSMS;
    AEleve.Telephones.Email = e.Email;
    AEleve.Redoublant = e.InfoAnnee.Redoublant;
    AEleve.FormationAnterieure = e.InfoAnnee.Cursus;
    TypeModaliteAdmission modalite;
    // The table is tested before it is read, and a number it no longer holds leaves the label
    // empty.
    if (e.InfoAnnee.NumeroModaliteAdmission != 0 && FBase.XiModaliteAdmission()
        && FBase.XiModaliteAdmission()->TryGet(e.InfoAnnee.NumeroModaliteAdmission, modalite))
        AEleve.ModaliteAdmission = modalite.Libelle.EnChaine();
    if (TRequetesVisuEleve* visu = FBase.RequetesVisuEleve())
        AEleve.Promotions = visu->StrDiplomesEleveNumero(ANumero, false);
    LireParties(ANumero, AEleve);
    LireResponsables(ANumero, AEleve);
    return true;
}

// The TD groups and options, grouped by promotion in the promotions' number order, by name within.
void TContenuFichesRenseignementProgramme::LireParties(uint32_t ANumero, TFicheEleveImp& AEleve)
{
    TXiRelationRessourceEleve* relations = FBase.XiRelationRessourceEleve();
    TXiRessource* ressources = FBase.XiRessource();
    // Both lists then stay empty, as the reset in LireEleve left them.
    if (!relations || !ressources)
        return;
    // Shared by the two lists. Numbers whose resource can't be read are dropped, so the result may
    // be shorter than ANumeros.
    const auto parties = [&](const std::vector<uint32_t>& ANumeros, bool AAvecPartition) {
        std::vector<TPartieFiche> r;
        for (uint32_t n : ANumeros) {
            TypeRessource partie;
            if (!ressources->TryGet(n, partie))
                continue;
            TPartieFiche p;
            p.Nom = partie.Nom;
            // The promotion is the parent resource of the group. Without the query object the
            // part's own number is used, which then also gives its own name as the promotion's. A
            // parent of 0 leaves the name empty and sorts first.
            p.Promotion = FBase.RequetesRessources() ? FBase.RequetesRessources()->NumeroMere(n) : n;
            TypeRessource promotion;
            if (p.Promotion != 0 && ressources->TryGet(p.Promotion, promotion))
                p.NomPromotion = promotion.Nom;
            if (AAvecPartition && FBase.XiRelationRessourcePartition() && FBase.XiPartition()) {
                TypePartition partition;
                const uint32_t numero = FBase.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(n);
                if (numero != 0 && FBase.XiPartition()->TryGet(numero, partition))
                    p.Partition = partition.Nom;
            }
            r.push_back(p);
        }
        // Ordered by promotion number, not by promotion name: (3, "B"), (3, "A"), (2, "C") becomes
        // (2, "C"), (3, "A"), (3, "B"). Parts equal on both keep the order they were read in.
        std::stable_sort(r.begin(), r.end(), [](const TPartieFiche& A, const TPartieFiche& B) {
            return A.Promotion != B.Promotion ? A.Promotion < B.Promotion : A.Nom < B.Nom;
        });
        return r;
    };
    // Only the TD groups carry their partition; for options the field stays empty.
    AEleve.TDs = parties(relations->ListeTDDeLEleve(ANumero).CopierVersTableau(), true);
    AEleve.Options = parties(relations->ListeOptionsDeLEleve(ANumero).CopierVersTableau(), false);
}

void TContenuFichesRenseignementProgramme::LireResponsables(uint32_t ANumero, TFicheEleveImp& AEleve)
{
    TXiRelationEleveResponsable* relations = FBase.XiRelationEleveResponsable();
    TXiResponsable* responsables = FBase.XiResponsable();
    if (!relations || !responsables)
        return;
    // Goes through the links between student and guardians, not the guardians themselves, and the
    // sheet keeps the order of the links.
    for (uint32_t n : relations->NumerosArticlesDEleveNumero(ANumero)) {
        TypeRelationEleveResponsable relation;
        TypeResponsable p;
        // A link whose guardian can't be read is skipped, and the others are still listed.
        if (!relations->TryGet(n, relation) || !responsables->TryGet(relation.NumeroResponsable, p))
            continue;
        TResponsableFiche r;
        if (p.NumeroCivilite != 0 && p.NumeroCivilite != FEleves->CiviliteVide())
            r.Civilite = FEleves->TexteCivilite(p.NumeroCivilite).trimmed();
        r.Nom = p.Nom;
        r.Prenom = p.Prenoms;
        TypeLienParente lien;
        // The kinship is read from the link, not from the person, so one guardian can have a
        // different one with each student.
        if (relation.NumeroLienParente != 0 && FBase.XiLienParente()
            && FBase.XiLienParente()->TryGet(relation.NumeroLienParente, lien))
            r.Parente = lien.Libelle;
        r.Adresse = Adresse(p.Adresse);
        r.Telephones.Fixe = p.TelephoneFixe;
        r.Telephones.Portable = p.TelephonePortable.Numero;
        r.Telephones.Bureau = p.TelephoneBureau;
        r.Telephones.DestinataireSMS = p.SMSAutorise;
        r.Telephones.Email = p.EMail;
        r.DestinataireCourriers = p.DestinataireEnvoiInfo;
        TypeProfession profession;
        if (p.NumeroProfession != 0 && FBase.XiProfession() && FBase.XiProfession()->TryGet(p.NumeroProfession, profession))
            r.Profession = profession.Libelle;
        TypeSituation situation;
        if (p.NumeroSituation != 0 && FBase.XiSituation() && FBase.XiSituation()->TryGet(p.NumeroSituation, situation))
            r.Situation = situation.Libelle;
        AEleve.Responsables.push_back(r);
    }
}

bool TContenuFichesRenseignementProgramme::LireEnseignant(uint32_t ANumero, TFicheEnseignantImp& AEnseignant)
{
    TypeRessource p;
    // The number must also be that of a teacher: a resource of another kind is refused, with
    // AEnseignant left untouched.
    if (!FProfesseurs->LireProfesseur(ANumero, p) || p.Genre != TypeGenreRessource::Professeur)
        return false;
    AEnseignant = TFicheEnseignantImp();
    // Compared with the empty civility of the teachers' world, the one that also gives the text.
    if (p.NumeroCivilite != 0 && p.NumeroCivilite != FProfesseurs->CiviliteVide())
        AEnseignant.Civilite = FProfesseurs->TexteCivilite(p.NumeroCivilite).trimmed();
    AEnseignant.Nom = p.Nom;
    AEnseignant.Prenom = p.Prenom;
    AEnseignant.NomJeuneFille = p.NomJF;
    AEnseignant.DateNaissance = p.InfoNaissance.Date;
    AEnseignant.Adresse = Adresse(p.Adresse);
    AEnseignant.Telephones.Fixe = p.Telephone.Fixe;
    AEnseignant.Telephones.Portable = p.Telephone.Portable.Numero;
    AEnseignant.Telephones.DestinataireSMS = p.AvecReceptionSMS;
    AEnseignant.Telephones.Email = p.Email;
    return true;
}

IMondeAppartenancesEleve& TContenuFichesRenseignementProgramme::Appartenances()
{
    // The object stays owned here, so the reference is valid only as long as this one lives. The
    // factory must have returned an object.
    return *FAppartenances;
}

TDateTime TContenuFichesRenseignementProgramme::Aujourdhui()
{
    return Date();
}

} // namespace orv
