/*
 * Writes the students of the base as rows, each with its own details, its class, its families and
 * up to two parents. InitialiserExport must run first: it settles the options, lists the students
 * to write and resets the counters. Each call of ProchainTupleExport then moves those counters and
 * fills the fields for one row, until it returns false. A student takes one row, or one row per
 * family when the options ask for it and the family column is mapped. The further rows reuse the
 * values already in the fields and change only the number and the current family.
 */
#include "exchange/genres/eleves/ExportEleve.h"

#include "domain/eleves/Eleve.h"
#include "exchange/champs/ChampExportBoolean.h"
#include "exchange/champs/ChampExportDate.h"
#include "exchange/champs/ChampExportSexe.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/genres/eleves/Messages.h"
#include "exchange/genres/parents/TextesReferencesPersonne.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/ov/champs/ChampExportMatiereOV.h"
#include "exchange/ov/champs/ChampsExportArticlesOV.h"
#include "exchange/ov/champs/ChampsExportElevesOV.h"
#include "exchange/ov/champs/ChampsFamillesOV.h"
#include "runtime/application/Progression.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"

#include <algorithm>

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportEleve, TExportOV)

namespace {

using TI = TypeInfoRessourceExterne;

// The column headers of the two parents' blocks, in the order of their fields.
struct TColonnesResponsable
{
    const TResourceString* Civilite;
    const TResourceString* Nom;
    const TResourceString* Prenom;
    const TResourceString* Parente;
    const TResourceString* Profession;
    const TResourceString* Situation;
    // The headers of the four address lines, in the same order as the address fields
    // DeclarerResponsable walks through.
    const TResourceString* Adresses[4];
    const TResourceString* CodePostal;
    const TResourceString* Ville;
    // Read only in the Italian version, the one in which the province field is declared.
    const TResourceString* Province;
    const TResourceString* Pays;
    const TResourceString* Email;
    const TResourceString* Fixe;
    const TResourceString* Portable;
    const TResourceString* IndPort;
    const TResourceString* Bureau;
    const TResourceString* SMS;
    const TResourceString* Courrier;
};

// Indexed by the parent's rank less one. The initialisers are positional and all of the same
// pointer type, so a header out of order would compile and end up over the wrong column.
const TColonnesResponsable ColonnesResponsables[2] = {
    {&GenresEleves_RS_ColR1Civilite, &GenresEleves_RS_ColR1Nom, &GenresEleves_RS_ColR1Prenom, &GenresEleves_RS_ColR1Parente,
     &GenresEleves_RS_ColR1Profession, &GenresEleves_RS_ColR1Situation,
     {&GenresEleves_RS_ColR1AD1, &GenresEleves_RS_ColR1AD2, &GenresEleves_RS_ColR1AD3, &GenresEleves_RS_ColR1AD4},
     &GenresEleves_RS_ColR1CP, &GenresEleves_RS_ColR1Ville, &GenresEleves_RS_ColR1Province, &GenresEleves_RS_ColR1Pays,
     &GenresEleves_RS_ColR1Email, &GenresEleves_RS_ColR1Fixe, &GenresEleves_RS_ColR1Portable, &GenresEleves_RS_ColR1IndPort,
     &GenresEleves_RS_ColR1Bureau, &GenresEleves_RS_ColR1SMS, &GenresEleves_RS_ColR1Courrier},
    {&GenresEleves_RS_ColR2Civilite, &GenresEleves_RS_ColR2Nom, &GenresEleves_RS_ColR2Prenom, &GenresEleves_RS_ColR2Parente,
     &GenresEleves_RS_ColR2Profession, &GenresEleves_RS_ColR2Situation,
     {&GenresEleves_RS_ColR2AD1, &GenresEleves_RS_ColR2AD2, &GenresEleves_RS_ColR2AD3, &GenresEleves_RS_ColR2AD4},
     &GenresEleves_RS_ColR2CP, &GenresEleves_RS_ColR2Ville, &GenresEleves_RS_ColR2Province, &GenresEleves_RS_ColR2Pays,
     &GenresEleves_RS_ColR2Email, &GenresEleves_RS_ColR2Fixe, &GenresEleves_RS_ColR2Portable, &GenresEleves_RS_ColR2IndPort,
     &GenresEleves_RS_ColR2Bureau, &GenresEleves_RS_ColR2SMS, &GenresEleves_RS_ColR2Courrier},
};

} // namespace

TExportEleve::TExportEleve() = default;

TExportEleve::~TExportEleve() = default;

void TExportEleve::DeclarerChamps()
{
    TExportOV::DeclarerChamps();
    // The field class is deduced from the member's pointer type, so changing that type in the
    // class is enough to change the kind of field created here.
    const auto champ = [this]<class T>(T*& AChamp, const char* ANom, const TResourceString& AColonne) {
        AChamp = AjouterChampType(Creer<T>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    const bool italien = EstVersionItalienne();
    champ(FNumero, "NUMERO", GenresEleves_RS_ColNUMERO);
    champ(FCivilite, "CIV", GenresEleves_RS_ColCIV);
    champ(FNom, "NOM", GenresEleves_RS_ColNOM);
    champ(FNomJF, "NOMJF", GenresEleves_RS_ColNOMJF);
    champ(FPrenom, "PRENOM", GenresEleves_RS_ColPRENOM);
    champ(FDateNaissance, "DATEDENAIS", GenresEleves_RS_ColDATEDENAIS);
    champ(FLieuNaissance, "LIEUNAISS", GenresEleves_RS_ColLIEUNAISS);
    champ(FNationalite, "NATIONALIT", GenresEleves_RS_ColNATIONALIT);
    champ(FSexe, "SEXE", GenresEleves_RS_ColSEXE);
    champ(FEmail, "EMAIL", GenresEleves_RS_ColEMAIL);
    champ(FAdresses[0], "ADRESSE1", GenresEleves_RS_ColADRESSE1);
    champ(FAdresses[1], "ADRESSE2", GenresEleves_RS_ColADRESSE2);
    champ(FAdresses[2], "ADRESSE3", GenresEleves_RS_ColADRESSE3);
    champ(FAdresses[3], "ADRESSE4", GenresEleves_RS_ColADRESSE4);
    champ(FCodePostal, "CP", GenresEleves_RS_ColCP);
    champ(FVille, "VILLE", GenresEleves_RS_ColVILLE);
    // Outside the Italian version the field does not exist, which is why RemplirEleve tests the
    // pointer before filling it.
    if (italien)
        champ(FProvince, "PROVINCE", GenresEleves_RS_ColPROVINCE);
    champ(FPays, "PAYS", GenresEleves_RS_ColPAYS);
    champ(FFixe, "FIXE", GenresEleves_RS_ColFIXE);
    champ(FPortable, "PORTABLE", GenresEleves_RS_ColPORTABLE);
    champ(FPortableIndicatif, "PORTINDIC", GenresEleves_RS_ColPORTINDIC);
    champ(FNumeroNational, "NUMERONATI", GenresEleves_RS_ColNUMERONATI);
    champ(FCodePromo, "CODEPROMO", GenresEleves_RS_ColCODEPROMO);
    champ(FPromotion, "PROMOTION", GenresEleves_RS_ColPROMOTION);
    champ(FIdPromo, "ID_EXT_PRO", GenresEleves_RS_ColIDEXTPRO);
    champ(FDateEntree, "DtINPROMO", GenresEleves_RS_ColDtINPROMO);
    champ(FDateSortie, "DtOUTPROMO", GenresEleves_RS_ColDtOUTPROMO);
    champ(FRedoublant, "REDOUBLANT", GenresEleves_RS_ColREDOUBLANT);
    champ(FCursus, "CURSUS", GenresEleves_RS_ColCURSUS);
    champ(FModeAdmission, "MODEADMISS", GenresEleves_RS_ColMODEADMISS);
    champ(FCAS, "CAS", GenresEleves_RS_ColCAS);
    champ(FUID, "UID", GenresEleves_RS_ColUID);
    champ(FIdConnexion, "IdCnx", GenresEleves_RS_ColIdCnx);
    // Created apart from the others because its constructor takes the genre of families instead of
    // the flag the lambda passes.
    FFamille = AjouterChampType(Creer<TChampExportFamillesOV>(
        QStringLiteral("FAMILLE"), LoadResString(GenresEleves_RS_ColFAMILLE), TypeGenreFamilles::GF_Eleves));
    // The two blocks differ only by prefix and headers, so one method declares both.
    DeclarerResponsable(FResp1, 1, italien);
    DeclarerResponsable(FResp2, 2, italien);
}

void TExportEleve::DeclarerResponsable(TChampsResponsable& R, int32_t ARang, bool AVersionItalienne)
{
    // Rank 2 gives the prefix "R2_", hence a field "R2_Nom" with the headers of
    // ColonnesResponsables[1]. ARang must be 1 or 2, since it indexes that table directly.
    const QString prefixe = QStringLiteral("R%1_").arg(ARang);
    const TColonnesResponsable& C = ColonnesResponsables[ARang - 1];
    const auto champ = [&]<class T>(T*& AChamp, const char* ANom, const TResourceString* AColonne) {
        AChamp = AjouterChampType(Creer<T>(prefixe + QLatin1StringView(ANom), LoadResString(*AColonne), false));
    };
    champ(R.Civilite, "Civilite", C.Civilite);
    champ(R.Nom, "Nom", C.Nom);
    champ(R.Prenom, "Prenom", C.Prenom);
    champ(R.Parente, "Parente", C.Parente);
    champ(R.Profession, "Profession", C.Profession);
    champ(R.Situation, "Situation", C.Situation);
    const char* adresses[] = {"AD1", "AD2", "AD3", "AD4"};
    // The loop is bounded by the address fields, so the names above and the table's Adresses must
    // have at least as many entries.
    for (size_t i = 0; i < R.Adresses.size(); ++i)
        champ(R.Adresses[i], adresses[i], C.Adresses[i]);
    champ(R.CodePostal, "CP", C.CodePostal);
    champ(R.Ville, "Ville", C.Ville);
    if (AVersionItalienne)
        champ(R.Province, "Province", C.Province);
    champ(R.Pays, "Pays", C.Pays);
    champ(R.Email, "Email", C.Email);
    champ(R.Fixe, "Fixe", C.Fixe);
    champ(R.Portable, "Portable", C.Portable);
    champ(R.IndPort, "IndPort", C.IndPort);
    champ(R.Bureau, "Bureau", C.Bureau);
    champ(R.SMS, "SMS", C.SMS);
    champ(R.Courrier, "Courrier", C.Courrier);
}

void TExportEleve::InitialiserExport(TCibleExport& ACible)
{
    // The cast gives null when the target has no options or options of another class. The defaults
    // then take over, so the filling methods can dereference FOptions without a test.
    FOptions = dynamic_cast<const TOptionsFormatExportOV*>(ACible.GetOptionsFormat());
    if (FOptions == nullptr)
        FOptions = &FOptionsParDefaut;
    // Zero means that no row has been produced yet; ProchainTupleExport relies on it to recognise
    // its first call. The sub-row counter starts at 1 because it is printed as it stands.
    FCptData = 0;
    FCptSsLigne = 1;
    FFamillesParLigne = false;
    // The exporter may be run again, and the students of the previous run must not come before the
    // new ones.
    FListeEtudiants.clear();
    // The family field needs the base before RemplirEleve gives it a student.
    FFamille->SetXiBase(&Base());

    TXiEleve* table = Base().XiEleve();
    // An automatic export takes every student that can be read, whatever is shown or extracted on
    // screen; the other branch keeps only those both visible and extracted.
    if (SurExportAutomatique()) {
        // Creation order: the students' idents.
        std::vector<std::pair<uint32_t, uint32_t>> parIdent;
        for (const uint32_t n : table->NumerosArticles()) {
            TypeEleve e;
            if (table->TryGet(n, e))
                parIdent.emplace_back(e.Ident, n);
        }
        // Pairs are compared by ident first and by article number on a tie, so the order is fully
        // determined. Idents 7 and 3 for articles 1 and 2 give the list 2, 1.
        std::sort(parIdent.begin(), parIdent.end());
        for (const auto& [ident, n] : parIdent)
            FListeEtudiants.push_back(n);
    } else {
        // Visible and extracted first in that index, then by name and first name.
        for (const uint32_t n : table->FIndexParVisualisableExtraitNomEtPrenom->NumerosArticles()) {
            // The index only gives the order; the two flags are tested again on each record to
            // decide whether the student is kept.
            TypeEleve e;
            if (table->TryGet(n, e) && e.EstVisualisable && e.EstExtrait)
                FListeEtudiants.push_back(n);
        }
    }
    // Progress is optional and is measured in students, not rows, because the number of family
    // rows is not known at this point.
    if (FProgression) {
        FProgression->SetValeurMax(uint32_t(FListeEtudiants.size()));
        FProgression->SetValeur(0);
    }
}

void TExportEleve::RemplirNumero()
{
    // The student's rank in the list, from 1, not a number stored in the base. In the one-per-line
    // mode the sub-row follows on three digits: the third row of student 12 is "12.003". Without a
    // mapped family column the suffix stays ".001".
    QString numero = QString::number(FCptData);
    if (FOptions->OptionListe() == TypeFormatExportListe::tfelUneParLigne)
        numero += QStringLiteral(".%1").arg(FCptSsLigne, 3, 10, QLatin1Char('0'));
    FNumero->SetVal(numero);
}

void TExportEleve::RemplirResponsable(TChampsResponsable& R, uint32_t ARelation)
{
    const TBaseXiOV& b = Base();
    TypeRelationEleveResponsable lien;
    TypeResponsable r;
    // The tests stop at the first failure: relation 0 is never looked up, and the parent is read
    // only once the tie has given its number.
    if (ARelation == 0 || !b.XiRelationEleveResponsable()->TryGet(ARelation, lien) ||
        !b.XiResponsable()->TryGet(lien.NumeroResponsable, r)) {
        // No such parent: every text empty, both flags false.
        lien = TypeRelationEleveResponsable();
        // Both records are reset, even when the tie was read and only the parent is missing;
        // otherwise a kinship would appear beside an empty name.
        r = TypeResponsable();
    }
    // Each field is set even when its value is empty, because the fields outlive the row and would
    // otherwise show the parent of the previous student.
    R.Civilite->SetVal(TexteCivilite(b, r.NumeroCivilite));
    R.Nom->SetVal(r.Nom);
    R.Prenom->SetVal(r.Prenoms);
    // The kinship comes from the tie, not from the parent's record, so the same person can have a
    // different one for each student.
    R.Parente->SetValeur(b, lien.NumeroLienParente);
    R.Profession->SetValeur(b, r.NumeroProfession);
    R.Situation->SetValeur(b, r.NumeroSituation);
    R.Adresses[0]->SetVal(r.Adresse.Adresse1);
    R.Adresses[1]->SetVal(r.Adresse.Adresse2);
    R.Adresses[2]->SetVal(r.Adresse.Adresse3);
    R.Adresses[3]->SetVal(r.Adresse.Adresse4);
    R.CodePostal->SetVal(r.Adresse.CodePostal);
    R.Ville->SetVal(TexteLieu(b, r.Adresse.Ville));
    // Null when the block was declared outside the Italian version.
    if (R.Province != nullptr)
        R.Province->SetValeur(b, r.Adresse.NumeroProvince);
    R.Pays->SetVal(TextePays(b, r.Adresse.NumeroPays));
    R.Email->SetVal(r.EMail);
    R.Fixe->SetVal(r.TelephoneFixe);
    // Both columns receive the same telephone value; the flag selects the number or its dialling
    // code.
    R.Portable->SetValeur(r.TelephonePortable, false);
    R.IndPort->SetValeur(r.TelephonePortable, true);
    R.Bureau->SetVal(r.TelephoneBureau);
    R.SMS->SetVal(r.SMSAutorise);
    R.Courrier->SetVal(r.DestinataireEnvoiInfo);
}

void TExportEleve::RemplirEleve(uint32_t AEleve)
{
    const TBaseXiOV& b = Base();
    TypeEleve e;
    (void)b.XiEleve()->TryGet(AEleve, e);
    // Uses the counters, not AEleve, so ProchainTupleExport must have moved them before calling
    // this method.
    RemplirNumero();
    FCivilite->SetVal(TexteCivilite(b, e.NumeroCivilite));
    FNom->SetVal(e.Nom);
    FNomJF->SetVal(e.NomJF);
    FPrenom->SetVal(e.Prenom);
    FDateNaissance->SetVal(e.InfoNaissance.Date);
    FLieuNaissance->SetVal(TexteLieu(b, e.InfoNaissance.NumeroLieu));
    FNationalite->SetVal(TexteNationalite(b, e.InfoNaissance.Nationalite));
    FSexe->SetValeur(e.InfoNaissance.Sexe);
    FEmail->SetVal(e.Email);
    FAdresses[0]->SetVal(e.Adresse.Adresse1);
    FAdresses[1]->SetVal(e.Adresse.Adresse2);
    FAdresses[2]->SetVal(e.Adresse.Adresse3);
    FAdresses[3]->SetVal(e.Adresse.Adresse4);
    FCodePostal->SetVal(e.Adresse.CodePostal);
    FVille->SetVal(TexteLieu(b, e.Adresse.Ville));
    // The same condition as at the declaration: no province field outside the Italian version.
    if (FProvince != nullptr)
        FProvince->SetValeur(b, e.Adresse.NumeroProvince);
    FPays->SetVal(TextePays(b, e.Adresse.NumeroPays));
    FFixe->SetVal(e.Telephone.Fixe);
    FPortable->SetValeur(e.Telephone.Portable, false);
    FPortableIndicatif->SetValeur(e.Telephone.Portable, true);
    FNumeroNational->SetVal(e.NumeroNational);
    // These five fields make the same request for the student's class under the same options; the
    // last argument picks the code, name, identifier, start date or end date.
    FCodePromo->SetPromoEleve(b, *FOptions, AEleve, TI::tireCode);
    FPromotion->SetPromoEleve(b, *FOptions, AEleve, TI::tireNom);
    FIdPromo->SetPromoEleve(b, *FOptions, AEleve, TI::tireId);
    FDateEntree->SetPromoEleve(b, *FOptions, AEleve, TI::tireDtDebut);
    FDateSortie->SetPromoEleve(b, *FOptions, AEleve, TI::tireDtFin);
    FRedoublant->SetVal(e.InfoAnnee.Redoublant);
    FCursus->SetVal(e.InfoAnnee.Cursus);
    FModeAdmission->SetValeur(b, e.InfoAnnee.NumeroModaliteAdmission);
    FCAS->SetVal(e.IdentifiantCAS);
    FUID->SetVal(e.Identifiant);
    FIdConnexion->SetVal(e.IdentifiantConnexion);
    // Loads the student's families into the field. ProchainTupleExport later asks it for their
    // count and moves it from one to the next, so it must keep this student until the last family
    // row is out.
    FFamille->SetValeur(*FOptions, AEleve, 0);

    // The first two ties in the order of the tie table by student and parent.
    TypeRelationEleveResponsable masque;
    // Only the student is set in the mask, since the search is for this student's ties whoever the
    // parent is.
    masque.NumeroEleve = AEleve;
    const std::vector<uint32_t> liens =
        b.XiRelationEleveResponsable()->IndexParEleveEtResponsable()->TrouverNumeros(masque, 1);
    // A tie number of 0 makes RemplirResponsable blank the block. A student with one tie fills R1
    // and leaves R2 empty; a third tie and beyond are not exported.
    RemplirResponsable(FResp1, liens.size() > 0 ? liens[0] : 0);
    RemplirResponsable(FResp2, liens.size() > 1 ? liens[1] : 0);
}

bool TExportEleve::ProchainTupleExport(TCibleExport&, TCorrespondanceExport& ACorrespondance)
{
    bool autreLigneFamille = false;
    // The split by family is decided at the first call, as the mapping is not available to
    // InitialiserExport. It then holds for the whole export.
    if (FCptData == 0) {
        FCptData = 1;
        FFamillesParLigne = FOptions->OptionListe() == TypeFormatExportListe::tfelUneParLigne &&
                            !ACorrespondance.ChampSourceOf(FFamille).isEmpty();
    } else if (FFamillesParLigne) {
        // The field still holds the student of the previous row, so this is that student's count.
        // With 3 families the sub-row goes 1, 2, 3, and the next call reaches 4, returns to 1 and
        // moves to the next student. A student without a family still gets one row, since 2
        // exceeds 0.
        if (++FCptSsLigne > FFamille->GetNombreLignes()) {
            FCptSsLigne = 1;
            ++FCptData;
        } else {
            autreLigneFamille = true;
        }
    } else {
        ++FCptData;
    }
    // The counter runs from 1, so the last student is still written when it equals the size. An
    // empty list ends here at the first call, before any field is filled.
    if (FCptData > int32_t(FListeEtudiants.size()))
        return false;
    // On a further family row the student and the parents are unchanged, so only the number is
    // written again. Calling RemplirEleve here would repeat every lookup for the same values.
    if (autreLigneFamille)
        RemplirNumero();
    else
        RemplirEleve(FListeEtudiants[size_t(FCptData - 1)]);
    // Families are indexed from 0 while sub-rows count from 1. This comes after RemplirEleve,
    // which loads the families of a new student.
    if (FFamillesParLigne)
        FFamille->SetCurrentFamille(FCptSsLigne - 1);
    // The value stays the same over the family rows of one student, matching a maximum counted in
    // students.
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCptData));
    return true;
}

QStringList TExportEleve::GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const
{
    // Links the columns of the on-screen student list to the reference names declared in
    // DeclarerChamps. A field renamed there must be renamed here, as nothing checks the two at
    // compile time.
    static const struct
    {
        const char* Colonne;
        const char* Champ;
    } correspondances[] = {
        {"ColEleveNom", "NOM"},           {"ColElevePrenom", "PRENOM"},    {"ColEleveNaissance", "DATEDENAIS"},
        {"ColEleveSexe", "SEXE"},         {"ColEleveClasse", "PROMOTION"}, {"ColEleveNoNation", "NUMERONATI"},
        {"ColEleveFamille", "FAMILLE"},   {"ColEleveEmail", "EMAIL"},      {"ColEleveIdentifiant", "UID"},
        {"ColEleveIdentifiantCAS", "CAS"}, {"ColEleveCivilite", "CIV"},
    };
    // The comparison is exact, case included. A known column gives a list of one name, as
    // "ColEleveClasse" gives "PROMOTION"; an unknown one gives an empty list.
    for (const auto& c : correspondances)
        if (ANomColonne == QLatin1StringView(c.Colonne))
            return {QString::fromLatin1(c.Champ)};
    return {};
}

} // namespace orv
