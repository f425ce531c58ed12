/*
 * Translates course models between the stored record, which names other articles by ident, and the
 * article in memory, which names them by number. Reading and writing mirror each other, with four
 * references resolved through the tables of the same base: user copy, typology, weighting and
 * site. Those tables have to be filled before the models are read. The SQL export is a separate
 * pair of methods: one declares the columns, the other fills them by name from the stored record,
 * without any lookup.
 */
#include "storage/cours/NetModeleCours.h"

#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "platform/rtl/Possede.h"
#include "storage/base/StructuresNet.h"
#include "storage/cours/NetMemoCours.h"
#include "storage/cours/TablesNet.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeNetModeleCours::TypeInfo()
{
    using T = TypeNetModeleCours;
    // The 36 bytes are eight fields of 4, with each of the two texts counted as 4, plus four
    // fields of 1; no padding is counted.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetModeleCours, 36, ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, Nom, TypeInfoString()),
        ORV_CHAMP(T, IdentProprietaireModele, TypeInfoCardinal()), ORV_CHAMP(T, CoursMobile, TypeInfoBoolean()),
        ORV_CHAMP(T, Fractionnement, TypeInfoGenreFractionnement()), ORV_CHAMP(T, IdentTypologie, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentPonderation, TypeInfoCardinal()), ORV_CHAMP(T, IdentSite, TypeInfoCardinal()),
        ORV_CHAMP(T, Effectif, TypeInfoCardinal()), ORV_CHAMP(T, Memo, TypeInfoString()),
        ORV_CHAMP(T, ProtectionCours, TypeInfoProtectionAcces()), ORV_CHAMP(T, AccesLimiteUtilProfil, TypeInfoBoolean()));
    return &ti;
}

void EnregistrerDispositionsModeleCours()
{
    // The record holds two texts of variable length, so it can only go field by field, never as a
    // raw block.
    EnregistrerDispositionNet<TypeNetModeleCours>(TypeEreDisposition::edChampParChamp, 36);
}

IPtr<IErreur> TNetModeleCours::DeserialiserArticle(const TypeNetModeleCours& N, TypeModeleCours& X,
                                                   TypeNetCommande)
{
    // The four lookups share this one error and none of them ends the method early, so the article
    // is filled in completely even when a reference fails.
    IPtr<IErreur> erreur;
    X.Ident = N.Ident;
    X.Nom = N.Nom;
    X.ProprietaireModele = IdentEnNumero(TableDeBase<TXiCopieUtilisateur>(BaseXi()), N.IdentProprietaireModele, false, erreur);
    // Any byte other than 0 counts as true, so a stored 2 reads the same as a 1.
    X.CoursMobile = N.CoursMobile != 0;
    X.Fractionnement = N.Fractionnement;
    // Typology and weighting are looked up with true here but with false in SerialiserArticle, so
    // a model that was read without one of them can still be written.
    X.NumeroTypologie = IdentEnNumero(TableDeBase<TXiTypologieCours>(BaseXi()), N.IdentTypologie, true, erreur);
    X.NumeroPonderation = IdentEnNumero(TableDeBase<TXiPonderation>(BaseXi()), N.IdentPonderation, true, erreur);
    X.NumeroSite = IdentEnNumero(TableDeBase<TXiSite>(BaseXi()), N.IdentSite, false, erreur);
    X.Effectif = N.Effectif;
    X.Memo = N.Memo;
    X.ProtectionCours = N.ProtectionCours;
    X.AccesLimiteUtilProfil = N.AccesLimiteUtilProfil != 0;
    return erreur;
}

IPtr<IErreur> TNetModeleCours::SerialiserArticle(const TypeModeleCours& X, TypeNetModeleCours& N,
                                                 uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    // Every reference of a model may be 0 (read so from a base that lacked it): 0 is written as
    // it is; a number that names no article is reported and the model written all the same.
    N.Ident = X.Ident;
    // From here on the fields follow the order of DeserialiserArticle; a field added to one method
    // has to be added to the other, or its value is lost between a save and the next load.
    N.Nom = X.Nom;
    N.IdentProprietaireModele = NumeroEnIdent(TableDeBase<TXiCopieUtilisateur>(BaseXi()), X.ProprietaireModele, false, erreur);
    N.CoursMobile = X.CoursMobile;
    N.Fractionnement = X.Fractionnement;
    N.IdentTypologie = NumeroEnIdent(TableDeBase<TXiTypologieCours>(BaseXi()), X.NumeroTypologie, false, erreur);
    N.IdentPonderation = NumeroEnIdent(TableDeBase<TXiPonderation>(BaseXi()), X.NumeroPonderation, false, erreur);
    N.IdentSite = NumeroEnIdent(TableDeBase<TXiSite>(BaseXi()), X.NumeroSite, false, erreur);
    N.Effectif = X.Effectif;
    N.Memo = X.Memo;
    N.ProtectionCours = X.ProtectionCours;
    N.AccesLimiteUtilProfil = X.AccesLimiteUtilProfil;
    return erreur;
}

// Declares the columns first and the foreign keys last, because a key needs the column object that
// AjouterChamp returned. The names have to match those used in GetValeursStructureNet.
bool TNetModeleCours::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_MODELECOURS"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_MODELECOURS"));
    AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("NOM"), 255));
    // This pointer is kept for its foreign key, as are those of the other three references. None
    // of them is closed to null, since a model may lack any of the four.
    TStructureChamp* proprietaire =
        AInfos->AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTPROPRIETAIREMODELE")));
    AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QStringLiteral("COURSMOBILE")));
    // The choice is exported as text, not as its stored value, and so is PROTECTIONCOURS below.
    AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("FRACTIONNEMENT"), 50));
    TStructureChamp* typologie =
        AInfos->AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTTYPOLOGIE")));
    TStructureChamp* ponderation =
        AInfos->AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTPONDERATION")));
    TStructureChamp* site = AInfos->AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTSITE")));
    AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("EFFECTIF")));
    // The memo is part of the model itself, not a reference to the memo table; it only borrows
    // that table's column width.
    AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("MEMO"), LargeurTexteMemoSQL));
    AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("PROTECTIONCOURS"), 50));
    AInfos->AjouterChamp(FairePossede<TStructureChampBoolean>(QStringLiteral("ACCESLIMITEUTILPROFIL")));
    // The last argument names the table class that the key points to, and has to agree with the
    // class used for the same reference in DeserialiserArticle.
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_MODELECOURSPONDERATION"), ponderation,
                        QStringLiteral("TXiPonderation"));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_MODELECOURSTYPOLOGIE"), typologie,
                        QStringLiteral("TXiTypologieCours"));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_MODELECOURSSITE"), site, QStringLiteral("TXiSite"));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_MODELECOURSCOPIEUTILISATEUR"), proprietaire,
                        QStringLiteral("TXiCopieUtilisateur"));
    return true;
}

// Works on the stored record, so the reference columns receive idents, the same values that the
// IDENT columns of the referenced tables hold, and not the numbers used in memory.
void TNetModeleCours::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetModeleCours& N)
{
    QString fractionnement, protection;
    // Both choices are turned into text before any column is filled, to suit the text columns
    // declared for them.
    EnTexte(N.Fractionnement, fractionnement);
    EnTexte(N.ProtectionCours, protection);
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(N.Ident);
    AChamps.GetChamp(QStringLiteral("NOM"))->SetValeur(N.Nom);
    AChamps.GetChamp(QStringLiteral("IDENTPROPRIETAIREMODELE"))->SetValeur(N.IdentProprietaireModele);
    // The byte is compared with 0 so that the column receives a real boolean and not a number.
    AChamps.GetChamp(QStringLiteral("COURSMOBILE"))->SetValeur(N.CoursMobile != 0);
    AChamps.GetChamp(QStringLiteral("FRACTIONNEMENT"))->SetValeur(fractionnement);
    AChamps.GetChamp(QStringLiteral("IDENTTYPOLOGIE"))->SetValeur(N.IdentTypologie);
    AChamps.GetChamp(QStringLiteral("IDENTPONDERATION"))->SetValeur(N.IdentPonderation);
    AChamps.GetChamp(QStringLiteral("IDENTSITE"))->SetValeur(N.IdentSite);
    AChamps.GetChamp(QStringLiteral("EFFECTIF"))->SetValeur(N.Effectif);
    AChamps.GetChamp(QStringLiteral("MEMO"))->SetValeur(N.Memo);
    AChamps.GetChamp(QStringLiteral("PROTECTIONCOURS"))->SetValeur(protection);
    AChamps.GetChamp(QStringLiteral("ACCESLIMITEUTILPROFIL"))->SetValeur(N.AccesLimiteUtilProfil != 0);
}

TypeEnregistrementNetXi EnregistrementModeleCours()
{
    // The list of old readers is empty because there is a single layout. If the record changes,
    // the present layout needs a reader of its own in this list, as the memo table has for its
    // older ones, or existing files can no longer be read.
    return {QStringLiteral("MODELECOURS"), QStringLiteral(".MDC"), false, MetaClasseDe<TXiModeleCours>(), {8, 0, 5, 0},
            {}, &FabriqueNetXi<TNetModeleCours>, nullptr};
}

// The meta-classes of the classes of NetModeleCours.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetModeleCours, TNetXiOVType)

} // namespace orv
