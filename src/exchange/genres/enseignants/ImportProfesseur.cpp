#include "exchange/genres/enseignants/ImportProfesseur.h"

#include "business/services/EnveloppesRessources.h"
#include "data/acces/EnveloppesPersonnes.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/champs/ChampImportDate.h"
#include "exchange/champs/ChampImportListe.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/genres/enseignants/Messages.h"
#include "exchange/genres/parents/ChampsImportResponsable.h"
#include "exchange/genres/parents/TextesReferencesPersonne.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/champs/ChampImportDureeOV.h"
#include "exchange/ov/champs/ChampsFamillesOV.h"
#include "exchange/ov/recherche/RechercheEnseignants.h"
#include "exchange/ov/recherche/RechercheMatieres.h"
#include "exchange/ov/recherche/ReferencesSimples.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceMatiere.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportProfesseur, TImportOV)

namespace {

// The shortest password when the publication sets none.
constexpr int32_t LongueurMotDePasseParDefaut = 8;

} // namespace

TImportProfesseur::TImportProfesseur() = default;

TImportProfesseur::~TImportProfesseur() = default;

void TImportProfesseur::DeclarerChamps()
{
    TImportOV::DeclarerChamps();
    const auto texte = [](TChampImportString*& AChamp, const char* ANom, int32_t ALongueur) {
        Possede<TChampImportString> c = Creer<TChampImportString>(QString::fromLatin1(ANom), false, ALongueur);
        AChamp = c.get();
        return c;
    };
    const auto ajouterTexte = [&](TChampImportString*& AChamp, const char* ANom, int32_t ALongueur) {
        AjouterChamp(texte(AChamp, ANom, ALongueur));
    };
    const auto liste = [](TChampImportListe*& AChamp, const char* ANom) {
        Possede<TChampImportListe> c = Creer<TChampImportListe>(QString::fromLatin1(ANom), false, 255);
        AChamp = c.get();
        return c;
    };

    AjouterChamp(TChampImportExport::CreateComposite(
        QStringLiteral("IDOUNOM"), ListeChamps(texte(FCAS, "CAS", 80), texte(FUID, "UID", 80), texte(FNom, "NOM", 30)),
        true));
    ajouterTexte(FNouveauCAS, "NEW_CAS", 80);
    ajouterTexte(FNouvelUID, "NEW_UID", 80);
    ajouterTexte(FCode, "CODE", 16);
    ajouterTexte(FCivilite, "CIVILITE", 5);
    ajouterTexte(FNomJF, "NOMJEUNEFILLE", 30);
    ajouterTexte(FPrenom, "PRENOM", 30);
    ajouterTexte(FEmail, "EMAIL", 60);
    FDateNaissance = AjouterChampType(Creer<TChampImportDate>(QStringLiteral("DATENAIS"), false));
    ajouterTexte(FAdresses[0], "ADRESSE1", 60);
    ajouterTexte(FAdresses[1], "ADRESSE2", 60);
    ajouterTexte(FAdresses[2], "ADRESSE3", 60);
    ajouterTexte(FAdresses[3], "ADRESSE4", 60);
    ajouterTexte(FCodePostal, "CODEPOSTAL", 5);
    ajouterTexte(FVille, "VILLE", 30);
    if (EstVersionItalienne())
        ajouterTexte(FProvince, "PROVINCE", 2);
    ajouterTexte(FPays, "PAYS", 30);
    ajouterTexte(FFixe, "TEL", 20);
    ajouterTexte(FPortable, "PORTABLE", 20);
    FFamille =
        AjouterChampType(Creer<TChampImportFamillesOV>(QStringLiteral("FAMILLES"), false, TypeGenreFamilles::GF_Professeurs));
    FApport = AjouterChampType(Creer<TChampImportDuree>(QStringLiteral("APPORT"), false));
    FMHJ = AjouterChampType(Creer<TChampImportDureeOV>(QStringLiteral("MHJ"), false));
    FMHH = AjouterChampType(Creer<TChampImportDureeOV>(QStringLiteral("MHH"), false));
    AjouterChamp(TChampImportExport::CreateComposite(
        QStringLiteral("MATIERE"),
        ListeChamps(TChampImportExport::CreateComposite(QStringLiteral("MAT_IDOUNOM"),
                                                        ListeChamps(liste(FMatiereID, "MAT_ID"), liste(FMatiereNom, "MAT_NOM")),
                                                        true),
                    liste(FMatiereCode, "MAT_CODE")),
        false));
    ajouterTexte(FIdConnexion, "IDCnX", 80);
    // Its shortest length is the publication's, known once a base is handed in.
    ajouterTexte(FMotDePasse, "MDP", 30);
}

void TImportProfesseur::InitialiserImport(TCorrespondanceImport& ACorrespondance)
{
    TImportOV::InitialiserImport(ACorrespondance);
    FNbLigneIgnoree = 0;
    TBaseXiOV& b = Base();
    const uint32_t longueur =
        b.XiPublicationSurInternet() ? b.XiPublicationSurInternet()->GetLongueurMotDePasseProfesseur() : 0;
    FMotDePasse->SetLongueurMin(longueur != 0 ? int32_t(longueur) : LongueurMotDePasseParDefaut);
    const uint32_t parHeure = b.ParametresTemps() != nullptr ? b.ParametresTemps()->PlacesParHeure() : 1;
    FMHJ->DefinirPlacesParHeure(parHeure);
    FMHH->DefinirPlacesParHeure(parHeure);
    FContexteFamilles.emplace(Contexte());
    FFamille->SetContexte(&*FContexteFamilles);
    FFamille->InitialiserImport(ACorrespondance);
}

void TImportProfesseur::ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&)
{
    if (FFamille->NbCreationFamille() > 0)
        AjouterCreationEntite(cles_rapport::Famille, false, FFamille->NbCreationFamille());
    if (FFamille->NbCreationSousFamille() > 0)
        AjouterCreationEntite(cles_rapport::SousFamille, false, FFamille->NbCreationSousFamille());
}

bool TImportProfesseur::EstDonne(const TChampImport* AChamp) const
{
    return AChamp != nullptr && FCorrespondance != nullptr && ChampEstDonne(*FCorrespondance, AChamp);
}

QString TImportProfesseur::Valeur(const TChampImportString* AChamp) const
{
    return EstDonne(AChamp) ? AChamp->Val() : QString();
}

bool TImportProfesseur::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                                     const TypeHandlerImportExport& AHandlerErreur)
{
    if (EnSimulation())
        return true;
    FCorrespondance = &ACorrespondance;
    const TypeReponseEnseignant p = TrouverOuCreerEnseignantParIdentifiants(
        Contexte(), Valeur(FCAS), Valeur(FUID), Valeur(FNom), Valeur(FPrenom), Valeur(FCode), 0);
    if (p.Numero == 0)
        return RefuserLigne(CodeImportEnseignantRefuse,
                            p.Statut ? LoadResString(GenresEnseignants_RS_EnseignantIntrouvable) : p.Statut.Message(),
                            ANumeroLigne, AHandlerErreur);
    CompterCreation(p.CleRapport, p.Cree, true);
    bool modifie = false;
    if (const TStatut s = MettreAJour(p.Numero, modifie); !s)
        return RefuserLigne(CodeImportEnseignantRefuse, LoadResString(GenresEnseignants_RS_ModificationRefusee).arg(s.Message()),
                            ANumeroLigne, AHandlerErreur);
    if ((EstDonne(FMatiereNom) || EstDonne(FMatiereID)) && AffecterMatieres(p.Numero))
        modifie = true;
    if (!p.Cree && modifie)
        AjouterModificationEntite(cles_rapport::Professeur, true);
    return true;
}

TStatut TImportProfesseur::MettreAJour(uint32_t AProfesseur, bool& AModifie)
{
    TypeRessource r;
    if (!Base().XiRessource()->TryGet(AProfesseur, r))
        return TStatut::Echec(LoadResString(GenresEnseignants_RS_EnseignantIntrouvable));
    TStatut resultat;
    // An identifier changes for a new value other than the stored one, or fills an empty one.
    const auto identifiant = [&](const TChampImportString* ANouveau, const TChampImportString* AAncien, QString& AStocke,
                                 TStatut (*AOperation)(TBaseXiOV&, uint32_t, const QString&)) {
        const bool nouveau = EstDonne(ANouveau) && ANouveau->Val() != AStocke;
        if (!nouveau && !(EstDonne(AAncien) && AStocke.isEmpty()))
            return;
        const QString valeur = EstDonne(ANouveau) ? ANouveau->Val() : AAncien->Val();
        AModifie = true;
        resultat = AOperation(Base(), AProfesseur, valeur);
        if (resultat)
            AStocke = valeur;
    };
    identifiant(FNouveauCAS, FCAS, r.IdentifiantCAS, &ModifierIdentifiantCASViaService);
    if (!resultat)
        return resultat;
    identifiant(FNouvelUID, FUID, r.Identifiant, &ModifierIdentifiantViaService);
    if (!resultat)
        return resultat;
    if (ChampsDifferent(r)) {
        AModifie = true;
        EcrireChamps(r);
        resultat = ModifierRessourceViaService(Base(), AProfesseur, r);
    }
    // The families attach whether or not the record changed: a line may bring nothing else.
    if (resultat && EstDonne(FFamille))
        FFamille->CreerEtAssocierFamilles(AProfesseur);
    return resultat;
}

bool TImportProfesseur::ChampsDifferent(const TypeRessource& R) const
{
    const TBaseXiOV& b = Base();
    const auto differe = [this](const TChampImportString* AChamp, const QString& AStocke) {
        return EstDonne(AChamp) && AChamp->Val() != AStocke;
    };
    if (differe(FCivilite, TexteCivilite(b, R.NumeroCivilite)) || (R.Prenom.isEmpty() && differe(FPrenom, R.Prenom)) ||
        differe(FCode, R.Code) || differe(FEmail, R.Email) || differe(FNomJF, R.NomJF) ||
        differe(FAdresses[0], R.Adresse.Adresse1) || differe(FAdresses[1], R.Adresse.Adresse2) ||
        differe(FAdresses[2], R.Adresse.Adresse3) || differe(FAdresses[3], R.Adresse.Adresse4) ||
        differe(FCodePostal, R.Adresse.CodePostal) || differe(FVille, TexteLieu(b, R.Adresse.Ville)) ||
        differe(FProvince, TexteProvince(b, R.Adresse.NumeroProvince)) ||
        differe(FPays, TextePays(b, R.Adresse.NumeroPays)) || differe(FFixe, R.Telephone.Fixe) ||
        differe(FPortable, R.Telephone.Portable.Numero) || differe(FIdConnexion, R.IdentifiantConnexion) ||
        differe(FMotDePasse, R.MotDePasse))
        return true;
    if (EstDonne(FDateNaissance) && FDateNaissance->Val().Valeur() != R.InfoNaissance.Date.Valeur())
        return true;
    if (FCorrespondance->ConcerneChamp(FApport) && FApport->ValeurEstRenseignee() &&
        FApport->Val().EnCentiemesDHeure() != R.QuotiteService)
        return true;
    if (FCorrespondance->ConcerneChamp(FMHJ) && FMHJ->ValeurEstRenseignee() &&
        FMHJ->GetEnNombreDePlaces() != int32_t(R.MaxHeuresJour))
        return true;
    return FCorrespondance->ConcerneChamp(FMHH) && FMHH->ValeurEstRenseignee() &&
           FMHH->GetEnNombreDePlaces() != int32_t(R.MaxHeuresHebdo);
}

void TImportProfesseur::EcrireChamps(TypeRessource& R)
{
    const auto texte = [this](const TChampImportString* AChamp, QString& AStocke) {
        if (EstDonne(AChamp))
            AStocke = AChamp->Val();
    };
    // A reference that cannot be found nor created is left out.
    const auto reference = [&](const TChampImportString* AChamp, uint32_t& AStocke,
                               TypeReponseRecherche (*ARecherche)(const TContexteRechercheImport&, const QString&),
                               const QString& ACle) {
        if (!EstDonne(AChamp))
            return;
        const TypeReponseRecherche reponse = ARecherche(Contexte(), AChamp->Val());
        if (reponse.Numero == 0)
            return;
        CompterCreation(ACle, reponse.Cree);
        AStocke = reponse.Numero;
    };
    reference(FCivilite, R.NumeroCivilite, &TrouverOuCreerCivilite, cles_rapport::Civilite);
    reference(FVille, R.Adresse.Ville, &TrouverOuCreerLieu, cles_rapport::Ville);
    reference(FProvince, R.Adresse.NumeroProvince, &TrouverOuCreerProvince, cles_rapport::Province);
    reference(FPays, R.Adresse.NumeroPays, &TrouverOuCreerPays, cles_rapport::Pays);
    texte(FPrenom, R.Prenom);
    texte(FCode, R.Code);
    texte(FEmail, R.Email);
    texte(FNomJF, R.NomJF);
    texte(FAdresses[0], R.Adresse.Adresse1);
    texte(FAdresses[1], R.Adresse.Adresse2);
    texte(FAdresses[2], R.Adresse.Adresse3);
    texte(FAdresses[3], R.Adresse.Adresse4);
    texte(FCodePostal, R.Adresse.CodePostal);
    texte(FFixe, R.Telephone.Fixe);
    texte(FPortable, R.Telephone.Portable.Numero);
    texte(FMotDePasse, R.MotDePasse);
    texte(FIdConnexion, R.IdentifiantConnexion);
    if (EstDonne(FDateNaissance))
        R.InfoNaissance.Date = FDateNaissance->Val();
    if (FCorrespondance->ConcerneChamp(FApport) && FApport->ValeurEstRenseignee())
        R.QuotiteService = FApport->Val().EnCentiemesDHeure();
    if (FCorrespondance->ConcerneChamp(FMHJ) && FMHJ->ValeurEstRenseignee())
        R.MaxHeuresJour = uint32_t(FMHJ->GetEnNombreDePlaces());
    if (FCorrespondance->ConcerneChamp(FMHH) && FMHH->ValeurEstRenseignee())
        R.MaxHeuresHebdo = uint32_t(FMHH->GetEnNombreDePlaces());
}

bool TImportProfesseur::AffecterMatieres(uint32_t AProfesseur)
{
    const bool avecId = EstDonne(FMatiereID), avecNom = EstDonne(FMatiereNom), avecCode = EstDonne(FMatiereCode);
    if ((avecId && avecNom && FMatiereID->NbValeurs() != FMatiereNom->NbValeurs()) ||
        (avecNom && avecCode && FMatiereNom->NbValeurs() != FMatiereCode->NbValeurs()))
        return false;
    const auto valeur = [](bool ADonne, const TChampImportListe* AChamp, int32_t AIndex) {
        return ADonne && AIndex < AChamp->NbValeurs() ? AChamp->GetValeur(AIndex) : QString();
    };
    const int32_t nombre = avecId ? FMatiereID->NbValeurs() : FMatiereNom->NbValeurs();
    TXiRelationRessourceMatiere* relations = Base().XiRelationRessourceMatiere();
    bool ajoute = false;
    for (int32_t i = 0; i < nombre; ++i) {
        const QString nom = valeur(avecNom, FMatiereNom, i), code = valeur(avecCode, FMatiereCode, i);
        const TypeReponseRecherche m = avecId ? TrouverOuCreerMatiereParIdentifiant(Contexte(), nom, code, FMatiereID->GetValeur(i))
                                              : TrouverOuCreerMatiere(Contexte(), nom, code);
        if (m.Numero == 0)
            continue;
        CompterCreation(cles_rapport::Matiere, m.Cree);
        if (relations->NumeroArticleDeGenreRessourceEtMatiere(TypeGenreRessource::Professeur, AProfesseur, m.Numero) != 0)
            continue;
        if (TEnveloppesRessource::AjouterMatiere(Base(), AProfesseur, m.Numero, uint8_t(TypeGenreRessource::Professeur)))
            ajoute = true;
    }
    return ajoute;
}

} // namespace orv
