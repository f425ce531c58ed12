/*
 * Loads, saves and exports the subjects of a base and the relations that link two subjects. Each
 * table has a registration that ties its stored name to the class for the current layout and to
 * classes for older ones. Articles pass through DeserialiserArticle on loading and
 * SerialiserArticle on saving. Stored articles refer to others by ident, or by position, login or
 * name in older layouts, whereas loaded ones use table numbers; user copies must therefore be
 * loaded before subjects, and subjects before relations. For the export, GetInfosStructure
 * declares the columns that GetValeursStructureNet then fills by name.
 */
#include "storage/cursus/NetMatiere.h"

#include "timetable/grille/ConversionGrille.h"
#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/temps/ParametresTemps.h"
#include "storage/cursus/ServiceMatiere.h"
#include "storage/personnes/ConstructionStructure.h"
#include "storage/utilisateurs/SupConvertionAnciensUtilisateurs.h"
#include "values/types/DescripteurType.h"

#include <algorithm>
#include <iterator>

namespace orv {

// Describes the current layout field by field, so a field added to the record needs its entry here
// too, as well as a line in both DeserialiserArticle and SerialiserArticle. The static local is
// built on the first call and lives until the program ends, so callers may keep the pointer.
const TTypeInfo* TypeNetMatiere::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetMatiere, 42, ORV_CHAMP(TypeNetMatiere, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetMatiere, CodeMatiere, TypeInfoString()),
                   ORV_CHAMP(TypeNetMatiere, Identifiant, TypeInfoString()),
                   ORV_CHAMP(TypeNetMatiere, Libelle, TypeInfoString()),
                   ORV_CHAMP(TypeNetMatiere, NomComplet, TypeInfoString()),
                   ORV_CHAMP(TypeNetMatiere, CouleurMatiere, TypeInfoInteger()),
                   ORV_CHAMP(TypeNetMatiere, CoeffCCCA, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetMatiere, MaxHeuresJour, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetMatiere, MaxHeuresHebdo, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetMatiere, EstPublie, TypeInfoBoolean()),
                   ORV_CHAMP(TypeNetMatiere, NonImprimable, TypeInfoBoolean()),
                   ORV_CHAMP(TypeNetMatiere, IdentProprietaire, TypeInfoCardinal()));
    return &ti;
}

// The raw layouts are read as memory images: their descriptions name the first field only.
const TTypeInfo* TypeNetMatiereAvant8_0_0::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetMatiereAvant8_0_0, 253, ORV_CHAMP(TypeNetMatiereAvant8_0_0, Ident, TypeInfoCardinal()));
    return &ti;
}

// The first field here is the code, a short string of 16, whereas the layout that followed starts
// with the ident. The two descriptions cannot stand in for each other.
const TTypeInfo* TypeNetMatiereAvant7_0_0::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeNetMatiereAvant7_0_0, 228,
                                           ORV_CHAMP(TypeNetMatiereAvant7_0_0, CodeMatiere, TypeInfoChaineCourteAnsi<16>()));
    return &ti;
}

const TTypeInfo* TypeNetRelationMatieres::TypeInfo()
{
    // The size of 12 is three fields of 4 bytes: the ident and the two subjects.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationMatieres, 12, ORV_CHAMP(TypeNetRelationMatieres, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetRelationMatieres, IdentMatiere1, TypeInfoCardinal()),
                   ORV_CHAMP(TypeNetRelationMatieres, IdentMatiere2, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetRelationMatieresAvant7_0_0::TypeInfo()
{
    // The size of 8 is two positions of 4 bytes. This layout stores no ident, so one has to be
    // made on reading.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetRelationMatieresAvant7_0_0, 8, ORV_CHAMP(TypeNetRelationMatieresAvant7_0_0, PositionMatiere1, TypeInfoInteger()),
        ORV_CHAMP(TypeNetRelationMatieresAvant7_0_0, PositionMatiere2, TypeInfoInteger()));
    return &ti;
}

namespace {

// Goes through the parameter sets of the base and returns the first that is a TParametresTemps, or
// null when there is none. Callers must test for null.
TParametresTemps* ParametresTempsDe(TBaseXi* ABaseXi)
{
    for (int32_t i = 0; i < ABaseXi->NombreParametresBase(); ++i)
        if (auto* t = dynamic_cast<TParametresTemps*>(ABaseXi->ParametresBase(i)))
            return t;
    return nullptr;
}

// The texts and values the two raw layouts share.
template <class TypeNet>
void LireMatiereBrute(const TypeNet& ANet, TypeMatiere& AXi)
{
    // The owner is not set here, because the two layouts store it differently: one as a block of
    // login bytes, the other as a name. Each caller must fill Proprietaire itself after this call.
    AXi.Ident = ANet.Ident;
    AXi.CodeMatiere = ANet.CodeMatiere.TexteStocke();
    AXi.Identifiant = ANet.Identifiant.TexteStocke();
    AXi.Libelle = ANet.Libelle.TexteStocke();
    AXi.NomComplet = ANet.NomComplet.TexteStocke();
    AXi.CouleurMatiere = ANet.CouleurMatiere;
    AXi.CoeffCCCA = ANet.CoeffCCCA;
    AXi.MaxHeuresJour = ANet.MaxHeuresJour;
    AXi.MaxHeuresHebdo = ANet.MaxHeuresHebdo;
    AXi.EstPublie = ANet.EstPublie;
    AXi.NonImprimable = ANet.NonImprimable;
}

} // namespace

// Declares the export table of the subjects. The column names must match those used in
// GetValeursStructureNet letter for letter, since the values are placed by name and not by order.
// The owner column refers to the structure registered under TXiCopieUtilisateur, a class name and
// not a table name.
bool TNetMatiere::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_MATIERE"), QStringLiteral("ORV_MATIERE"));
    s.Chaine(QStringLiteral("CODEMATIERE"), 16);
    s.Chaine(QStringLiteral("IDENTIFIANT"), 80);
    s.Chaine(QStringLiteral("LIBELLE"), 255);
    s.Chaine(QStringLiteral("NOMCOMPLET"), 255);
    s.Couleur(QStringLiteral("COULEURMATIERE"));
    s.Cardinal(QStringLiteral("COEFFCCCA"));
    s.Cardinal(QStringLiteral("MAXHEURESJOUR"));
    s.Cardinal(QStringLiteral("MAXHEURESHEBDO"));
    s.Booleen(QStringLiteral("ESTPUBLIE"));
    s.Booleen(QStringLiteral("NONIMPRIMABLE"));
    // No owner is written NULL, as every reference of the export.
    s.Reference(QStringLiteral("IDENTPROPRIETAIRE"), false, QStringLiteral("FK_MATIEREPROPRIO"),
                QStringLiteral("TXiCopieUtilisateur"));
    // The index pairs the label with the code, so two subjects may share a label as long as their
    // codes differ.
    s.Index(QStringLiteral("IX_ORV_MATIERE"), true, {"LIBELLE", "CODEMATIERE"});
    return true;
}

// Fills one export row from the stored form, not from the loaded article. The owner is thus
// already an ident, which is what the foreign key column needs. A column renamed in
// GetInfosStructure must be renamed here as well.
void TNetMatiere::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetMatiere& ANet)
{
    const auto champ = [&AChamps](const char* ANom) { return AChamps.GetChamp(QString::fromLatin1(ANom)); };
    champ("IDENT")->SetValeur(ANet.Ident);
    champ("CODEMATIERE")->SetValeur(ANet.CodeMatiere);
    champ("IDENTIFIANT")->SetValeur(ANet.Identifiant);
    champ("LIBELLE")->SetValeur(ANet.Libelle);
    champ("NOMCOMPLET")->SetValeur(ANet.NomComplet);
    champ("COULEURMATIERE")->SetValeur(ANet.CouleurMatiere);
    champ("COEFFCCCA")->SetValeur(ANet.CoeffCCCA);
    champ("MAXHEURESJOUR")->SetValeur(ANet.MaxHeuresJour);
    champ("MAXHEURESHEBDO")->SetValeur(ANet.MaxHeuresHebdo);
    champ("ESTPUBLIE")->SetValeur(ANet.EstPublie);
    champ("NONIMPRIMABLE")->SetValeur(ANet.NonImprimable);
    champ("IDENTPROPRIETAIRE")->SetValeur(ANet.IdentProprietaire);
}

// Copies the plain values, then turns the owner's ident into a table number. A problem met in that
// search goes into erreur, which is returned after the article has been filled, so the other
// values are present even when an error comes back.
IPtr<IErreur> TNetMatiere::DeserialiserArticle(const TypeNetMatiere& ANet, TypeMatiere& AXi,
                                               TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.Identifiant = ANet.Identifiant;
    AXi.CodeMatiere = ANet.CodeMatiere;
    AXi.Libelle = ANet.Libelle;
    AXi.NomComplet = ANet.NomComplet;
    AXi.CoeffCCCA = ANet.CoeffCCCA;
    AXi.MaxHeuresJour = ANet.MaxHeuresJour;
    AXi.MaxHeuresHebdo = ANet.MaxHeuresHebdo;
    AXi.CouleurMatiere = ANet.CouleurMatiere;
    AXi.EstPublie = ANet.EstPublie;
    AXi.NonImprimable = ANet.NonImprimable;
    AXi.Proprietaire =
        IdentEnNumero(BaseXi()->DonnerTable<TXiCopieUtilisateur>(), ANet.IdentProprietaire, true, erreur, true, 0);
    // This must come after the copies above, as it rescales the two hour limits in place. It runs
    // only while the base is being converted to another time grid; on an ordinary load the stored
    // limits are kept as they are.
    if (NetBaseXi() && NetBaseXi()->EtatActif(TypeEtatBase::ebEnConversionGrilleHoraire))
        TraduireMatiere(AXi);
    return erreur;
}

IPtr<IErreur> TNetMatiere::SerialiserArticle(const TypeMatiere& AXi, TypeNetMatiere& ANet, uint32_t,
                                             TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.CodeMatiere = AXi.CodeMatiere;
    ANet.Identifiant = AXi.Identifiant;
    ANet.Libelle = AXi.Libelle;
    ANet.NomComplet = AXi.NomComplet;
    ANet.CouleurMatiere = AXi.CouleurMatiere;
    ANet.CoeffCCCA = AXi.CoeffCCCA;
    ANet.MaxHeuresJour = AXi.MaxHeuresJour;
    ANet.MaxHeuresHebdo = AXi.MaxHeuresHebdo;
    ANet.EstPublie = AXi.EstPublie;
    ANet.NonImprimable = AXi.NonImprimable;
    // An owner of 0 is an ordinary case, for example a subject read from an older base with no
    // login. That is why false is passed here, where the two ends of a relation pass true.
    ANet.IdentProprietaire =
        NumeroEnIdent(BaseXi()->DonnerTable<TXiCopieUtilisateur>(), AXi.Proprietaire, false, erreur);
    return erreur;
}

// Rescales the daily and weekly limits from the old number of places per hour to the new one, then
// caps them at the places the new day and week hold. With 4 places per hour before and 2 now, a
// daily limit of 6 becomes 2 * 6 / 4 = 3.
void TNetMatiere::TraduireMatiere(TypeMatiere& AMatiere) const
{
    const uint32_t source = ConversionGrilleHoraire().AnciennesPlacesParHeure;
    TParametresTemps* temps = ParametresTempsDe(BaseXi());
    // Without both grids there is nothing to scale by (a division by 0 otherwise).
    if (source == 0 || !temps || temps->PlacesParHeure() == 0)
        return;
    const uint32_t cible = temps->PlacesParHeure();
    // The product is taken before the division because these are whole numbers: 2 * (6 / 4) would
    // give 2 instead of 3. What remains is rounded down, so a limit of 5 in the same case gives 10
    // / 4 = 2.
    AMatiere.MaxHeuresJour = std::min(cible * AMatiere.MaxHeuresJour / source, temps->PlacesParJour());
    AMatiere.MaxHeuresHebdo = std::min(cible * AMatiere.MaxHeuresHebdo / source, temps->PlacesParSemaine());
}

// Wraps the inherited reading in a count of unreadable owners. The count has to start before the
// articles are read, since DeserialiserArticle adds to it, and it ends with erreur in hand before
// that error is returned. One summary thus covers the whole table instead of one error per
// subject.
IPtr<IErreur> TNetMatiereAvant8_0_0::LireContenuDonnee(IFormatter* AFormatter)
{
    FResume.Commencer();
    IPtr<IErreur> erreur = TNetXiOVTypeAncien::LireContenuDonnee(AFormatter);
    FResume.Terminer(erreur, TCustomNetDonnee::NomDonnee());
    return erreur;
}

IPtr<IErreur> TNetMatiereAvant8_0_0::DeserialiserArticle(const TypeNetMatiereAvant8_0_0& ANet, TypeMatiere& AXi,
                                                         TypeNetCommande)
{
    LireMatiereBrute(ANet, AXi);
    bool illisible = false;
    // A block of zeros: no login was written, no owner.
    const bool vide = std::all_of(std::begin(ANet.LoginProprietaire), std::end(ANet.LoginProprietaire),
                                  [](uint8_t AOctet) { return AOctet == 0; });
    AXi.Proprietaire = vide ? 0 : CopieUtilisateurDeLoginAncien(BaseXi(), ANet.LoginProprietaire, &illisible);
    // An unreadable login does not reject the subject: it is only counted, and the null error
    // returned below lets the article through.
    if (illisible)
        FResume.CompterProprietaireIllisible();
    return {};
}

IPtr<IErreur> TNetMatiereAvant7_0_0::DeserialiserArticle(const TypeNetMatiereAvant7_0_0& ANet, TypeMatiere& AXi,
                                                         TypeNetCommande)
{
    LireMatiereBrute(ANet, AXi);
    // This layout stores the owner as a name, so the user copy is found by that name. There is no
    // login block to decode and hence nothing to count.
    AXi.Proprietaire = CopieUtilisateurDeNom(BaseXi(), ANet.CodeProprietaire.TexteStocke());
    return {};
}

// Finds the subject with neither label nor code and records its number in the table. When it is
// absent, it is created unless AChercherSeulement is true; in that case the recorded number
// becomes 0, which means there is no blank subject.
void TGestionnaireArticlesInitiauxMatiereOV::GererArticleVide(bool AChercherSeulement)
{
    auto* table = BaseXi()->DonnerTable<TXiMatiere>();
    uint32_t numero = table->NumeroArticleDeLibelleEtCodeMatiere(QString(), QString());
    if (numero == 0 && !AChercherSeulement) {
        // A creation that fails leaves no blank subject and goes on to the base's report.
        table->FNumeroArticleVide = 0;
        numero = DonnerServiceMatiere(BaseXi()->ListeProxies())->Creer(QString(), QString());
    }
    table->FNumeroArticleVide = numero;
}

// Attaches the blank subject handler to the subjects table of the given base. It is not called
// directly here: EnregistrementMatiere passes it on as a function pointer.
void EnregistrerGestionnaireMatiere(TBaseXi* ABaseXi)
{
    ABaseXi->AjouterGestionnaireArticlesInitiaux(&TXiMatiere::MetaClasse(),
                                                 CreerPartage<TGestionnaireArticlesInitiauxMatiereOV>(ABaseXi));
}

// Both ends refer to TXiMatiere, so the structure of the subjects has to be declared before this
// one for the foreign keys to find their table. Each end has its own constraint name, because the
// two keys point to the same table.
bool TNetRelationMatieres::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_REL_MATIERES"),
                             QStringLiteral("ORV_REL_MATIERES"));
    s.Reference(QStringLiteral("IDENTMATIERE1"), true, QStringLiteral("FK_REL_MATIERESMATIERE1"),
                QStringLiteral("TXiMatiere"));
    s.Reference(QStringLiteral("IDENTMATIERE2"), true, QStringLiteral("FK_REL_MATIERESMATIERE2"),
                QStringLiteral("TXiMatiere"));
    // The index covers the pair in its stored order, so (3, 7) and (7, 3) are different entries.
    s.Index(QStringLiteral("IX_ORV_REL_MATIERES"), true, {"IDENTMATIERE1", "IDENTMATIERE2"});
    return true;
}

void TNetRelationMatieres::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                  const TypeNetRelationMatieres& ANet)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(ANet.Ident);
    AChamps.GetChamp(QStringLiteral("IDENTMATIERE1"))->SetValeur(ANet.IdentMatiere1);
    AChamps.GetChamp(QStringLiteral("IDENTMATIERE2"))->SetValeur(ANet.IdentMatiere2);
}

// Turns both stored idents into numbers in the subjects table, which must already be loaded. The
// second search runs even when the first has failed, and both report through the same erreur.
IPtr<IErreur> TNetRelationMatieres::DeserialiserArticle(const TypeNetRelationMatieres& ANet, TypeRelationMatieres& AXi,
                                                        TypeNetCommande)
{
    IPtr<IErreur> erreur;
    auto* matieres = BaseXi()->DonnerTable<TXiMatiere>();
    AXi.Ident = ANet.Ident;
    AXi.NumeroMatiere1 = IdentEnNumero(matieres, ANet.IdentMatiere1, true, erreur);
    AXi.NumeroMatiere2 = IdentEnNumero(matieres, ANet.IdentMatiere2, true, erreur);
    return erreur;
}

// The reverse of the reading: numbers become idents again, because a table number has meaning only
// within the loaded base.
IPtr<IErreur> TNetRelationMatieres::SerialiserArticle(const TypeRelationMatieres& AXi, TypeNetRelationMatieres& ANet,
                                                      uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    auto* matieres = BaseXi()->DonnerTable<TXiMatiere>();
    ANet.Ident = AXi.Ident;
    ANet.IdentMatiere1 = NumeroEnIdent(matieres, AXi.NumeroMatiere1, true, erreur);
    ANet.IdentMatiere2 = NumeroEnIdent(matieres, AXi.NumeroMatiere2, true, erreur);
    return erreur;
}

// Relations of this age give their subjects by position, so the subjects must be loaded, and their
// positions still known, when this runs. As no ident was stored, each relation gets a new one, and
// it may differ from one loading to the next.
IPtr<IErreur> TNetRelationMatieresAvant7_0_0::DeserialiserArticle(const TypeNetRelationMatieresAvant7_0_0& ANet,
                                                                  TypeRelationMatieres& AXi,
                                                                  TypeNetCommande)
{
    IPtr<IErreur> erreur;
    auto* matieres = BaseXi()->DonnerTable<TXiMatiere>();
    AXi.Ident = NouvelIdent();
    // The position is signed in the file and unsigned in the call, so a stored -1 arrives as
    // 4294967295.
    AXi.NumeroMatiere1 = DeserialiserPosition(matieres, uint32_t(ANet.PositionMatiere1), 0, false, erreur, true);
    AXi.NumeroMatiere2 = DeserialiserPosition(matieres, uint32_t(ANet.PositionMatiere2), 0, false, erreur, true);
    return erreur;
}

// Ties the stored name MATIERE to its classes. The older layouts are listed in rising order, each
// with the last version it covers: up to 6.0.99 the one from before 7.0, then up to 7.0.99 the one
// from before 8.0. Later versions, such as 8.0.0, use TNetMatiere. A new layout needs its
// predecessor added at the end of this list.
TypeEnregistrementNetXi EnregistrementMatiere()
{
    return {QStringLiteral("MATIERE"),
            QStringLiteral(".MAT"),
            false,
            MetaClasseDe<TXiMatiere>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetMatiereAvant7_0_0>}, {7, 0, 99, &FabriqueNetXi<TNetMatiereAvant8_0_0>}},
            &FabriqueNetXi<TNetMatiere>,
            &EnregistrerGestionnaireMatiere};
}

// Only one older layout is listed: relations have stored idents since 7.0, so a 7.0 base is
// already read by the current class. The last field is null because this table has no initial
// article to create, unlike the subjects.
TypeEnregistrementNetXi EnregistrementRelationMatieres()
{
    return {QStringLiteral("RELATIONMATIERE"),
            QStringLiteral(".RLM"),
            false,
            MetaClasseDe<TXiRelationMatieres>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetRelationMatieresAvant7_0_0>}},
            &FabriqueNetXi<TNetRelationMatieres>,
            nullptr};
}

// The meta-classes of the classes of NetMatiere.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetMatiere, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetMatiereAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetMatiereAvant7_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetRelationMatieres, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetRelationMatieresAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv
