#pragma once
// A small base for the tests of the database object and the single-file base: subjects and
// rooms (a room names its subject by ident, optional), two parameter blocks ("PARAMESSAIA":
// a duration and a title; "PARAMESSAIB": a switch), their stored forms, the parameters file
// that writes them (block A, the check value, block B) and a database object over them whose
// writing version is fixed.
//
//   auto baseXi = TBaseXi::CreerBase<TBaseXiEssaiNet>(0u);
//   Possede<TNetBaseEssai<TNetBaseTrans>> net(CreerNetBaseEssai<TNetBaseTrans>(baseXi.get()));
//
// Faults can be injected: a subject named LibelleInconvertible cannot be converted for writing;
// one named LibelleSignale is written whole with a conversion warning; block B refuses to be
// written while TNetParametresEssaiB::EchecEcriture is set, and the parameters file answers an
// error after block A, writing nothing more, while TNetFichierParametresEssai::ErreurEcriture is
// set (tests reset both).

#include "core/serialisation/NetException.h"
#include "data/base/NetBaseTrans.h"
#include "data/base/NetParametresBase.h"
#include "data/base/NetXiTrans.h"
#include "data/basexi/BaseXi.h"
#include "data/donnees/SerialisateurNetArticle.h"
#include "data/xi/XiClientServeurType.h"
#include "platform/rtl/Possede.h"
#include "values/types/DescripteurType.h"

#include <QStringList>

namespace orv::test {

struct TypeMatiereEssai
{
    uint32_t ident;
    QString Libelle;
    int32_t Volume;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti =
            ORV_RECORD(TypeMatiereEssai, 12, ORV_CHAMP(TypeMatiereEssai, ident, TypeInfoCardinal()),
                       ORV_CHAMP(TypeMatiereEssai, Libelle, TypeInfoString()),
                       ORV_CHAMP(TypeMatiereEssai, Volume, TypeInfoInteger()));
        return &ti;
    }
};

struct TypeSalleEssai
{
    uint32_t ident;
    QString Nom;
    uint32_t IdentMatiere;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti =
            ORV_RECORD(TypeSalleEssai, 12, ORV_CHAMP(TypeSalleEssai, ident, TypeInfoCardinal()),
                       ORV_CHAMP(TypeSalleEssai, Nom, TypeInfoString()),
                       ORV_CHAMP(TypeSalleEssai, IdentMatiere, TypeInfoCardinal()));
        return &ti;
    }
};

class TXiMatiereEssai : public TXiClientServeur<TypeMatiereEssai>
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiMatiereEssai, TXiClientServeur<TypeMatiereEssai>)
    TIndexComparaison<TypeMatiereEssai>* IndexParLibelle = CreerIndex(true, {QStringLiteral("Libelle")});
};

class TXiSalleEssai : public TXiClientServeur<TypeSalleEssai>
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiSalleEssai, TXiClientServeur<TypeSalleEssai>)
    void InitialiserReferencement() override { DeclarerReferenceParIdent(QStringLiteral("IdentMatiere"), Matieres, true); }
    TXiMatiereEssai* Matieres = nullptr;
};

// The subject that cannot be converted for writing.
inline const QString LibelleInconvertible = QStringLiteral("<inconvertible>");
inline const QString LibelleSignale = QStringLiteral("<signalé>");

// A setter as a parameter block's setter is written: compare, back up, store, command.
class TParametresEssaiA : public TParametresBase
{
public:
    ORV_META_CLASSE(TParametresEssaiA, TParametresBase)
    enum : int32_t { cModifDuree = 0, cModifTitre = 1 };

    void Initialiser() override
    {
        Duree = 0;
        Titre.clear();
    }
    void SetDuree(int32_t AValeur)
    {
        if (AValeur == Duree)
            return;
        CheckInitTransaction();
        Duree = AValeur;
        if (!GestionLocale())
            NetModifier(cModifDuree, {MakeInteger(AValeur, QString())}, false);
    }
    void SetTitre(const QString& AValeur)
    {
        if (AValeur == Titre)
            return;
        CheckInitTransaction();
        Titre = AValeur;
        if (!GestionLocale())
            NetModifier(cModifTitre, {MakeChaine(AValeur, QString())}, false);
    }
    bool TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override
    {
        if (AIdentifiantMethode == cModifDuree)
            SetDuree(AParametres.GetInteger(QString()));
        else if (AIdentifiantMethode == cModifTitre)
            SetTitre(AParametres.GetChaine(QString()));
        else
            return false;
        return true;
    }

    int32_t Duree = 0;
    QString Titre;
};

class TParametresEssaiB : public TParametresBase
{
public:
    ORV_META_CLASSE(TParametresEssaiB, TParametresBase)
    enum : int32_t { cModifActif = 0 };

    void Initialiser() override { Actif = false; }
    // Journalled even when the base does not save its modifications (its command is forced).
    void SetActif(bool AValeur)
    {
        if (AValeur == Actif)
            return;
        CheckInitTransaction();
        Actif = AValeur;
        (void)GestionLocale();
        NetModifier(cModifActif, {MakeBoolean(AValeur, QString())}, true);
    }
    bool TraiterCommandeModification(int32_t AIdentifiantMethode, const TDictionnaireParametres& AParametres) override
    {
        if (AIdentifiantMethode != cModifActif)
            return false;
        SetActif(AParametres.GetBoolean(QString()));
        return true;
    }

    bool Actif = false;
};

inline const QString NomParametresEssaiA = QStringLiteral("PARAMESSAIA");
inline const QString NomParametresEssaiB = QStringLiteral("PARAMESSAIB");

class TNetParametresEssaiA : public TNetParametresBase
{
public:
    TNetParametresEssaiA(TNetBase* ANetBase, TParametresEssaiA* ABloc)
        : TNetParametresBase(ANetBase, ABloc, NomParametresEssaiA), FBloc(ABloc)
    {
    }
    void Ecrire(IFormatter* AFormatter) override
    {
        TNetParametresBase::Ecrire(AFormatter);
        AFormatter->WriteInteger(FBloc->Duree);
        AFormatter->WriteString(FBloc->Titre);
    }
    void Lire(IFormatter* AFormatter) override
    {
        TNetParametresBase::Lire(AFormatter);
        AFormatter->ReadInteger(FBloc->Duree);
        AFormatter->ReadString(FBloc->Titre);
    }

private:
    TParametresEssaiA* FBloc;
};

class TNetParametresEssaiB : public TNetParametresBase
{
public:
    TNetParametresEssaiB(TNetBase* ANetBase, TParametresEssaiB* ABloc)
        : TNetParametresBase(ANetBase, ABloc, NomParametresEssaiB), FBloc(ABloc)
    {
    }
    void Ecrire(IFormatter* AFormatter) override
    {
        if (EchecEcriture)
            throw EWriteError(QStringLiteral("bloc B illisible"));
        TNetParametresBase::Ecrire(AFormatter);
        AFormatter->WriteBool(FBloc->Actif);
    }
    void Lire(IFormatter* AFormatter) override
    {
        TNetParametresBase::Lire(AFormatter);
        AFormatter->ReadBool(FBloc->Actif);
    }

    static inline bool EchecEcriture = false;

private:
    TParametresEssaiB* FBloc;
};

class TBaseXiEssaiNet : public TBaseXi
{
public:
    using TBaseXi::TBaseXi;

    TParametresEssaiA* ParamA = nullptr;
    TParametresEssaiB* ParamB = nullptr;
    TXiMatiereEssai* Matieres = nullptr;
    TXiSalleEssai* Salles = nullptr;

protected:
    void InstancierParametresBase() override
    {
        ParamA = static_cast<TParametresEssaiA*>(AjouterParametresBase(Creer<TParametresEssaiA>()));
        ParamB = static_cast<TParametresEssaiB*>(AjouterParametresBase(Creer<TParametresEssaiB>()));
    }
    void InstancierTables() override
    {
        Matieres = AjouterTable(FairePossede<TXiMatiereEssai>());
        Salles = AjouterTable(FairePossede<TXiSalleEssai>());
        Salles->Matieres = Matieres;
    }
};

// The stored article of the test tables is the in-memory record itself, which holds strings: it
// can be read only from the layout that keeps the record's fields one by one. The raw layout of
// the bases before 8.0 (one block of bytes) would put bytes from the file where the record's
// strings are; such a base is refused, article by article, with this error.
inline IPtr<IErreur> ErreurDispositionEssai(const TypeInfosArticle& AInfos, const char* ATable)
{
    if (AInfos.ChampsContigus)
        return {};
    return CreerPartage<TErreur>(
        QStringLiteral("La table %1 de la base d'essai ne lit pas la disposition brute des versions avant 8.0")
            .arg(QLatin1StringView(ATable)));
}

// The stored tables over B (a transactional stored table class); the stored article is the
// in-memory record itself (see ErreurDispositionEssai).
template <class B>
class TNetMatiereEssai : public B
{
public:
    ORV_META_CLASSE(TNetMatiereEssai, B)
    using B::B;

    void CreerSerialisateurNetArticle(const TypeInfosArticle& AInfos, IPtr<ISerialisateurParametre>& S) override
    {
        S = ConstruireSerialisateurNetArticle(TypeMatiereEssai::TypeInfo(), int32_t(sizeof(TypeMatiereEssai)), AInfos);
    }
    [[nodiscard]] IPtr<IErreur> DeserialiserNetArticle(const void* N, void* X, TypeNetCommande) override
    {
        IPtr<IErreur> E = ErreurDispositionEssai(this->InfosArticle(), "MATIERE");
        if (!E)
            *static_cast<TypeMatiereEssai*>(X) = *static_cast<const TypeMatiereEssai*>(N);
        return E;
    }
    [[nodiscard]] IPtr<IErreur> SerialiserNetArticle(const void* X, void* N, uint32_t, TypeNetCommande) override
    {
        IPtr<IErreur> E = ErreurDispositionEssai(this->InfosArticle(), "MATIERE");
        if (E)
            return E;
        const auto* m = static_cast<const TypeMatiereEssai*>(X);
        if (m->Libelle == LibelleInconvertible)
            throw EExceptionSerialisationArticle(CreerPartage<TErreur>(QStringLiteral("libellé refusé")).get());
        *static_cast<TypeMatiereEssai*>(N) = *m;
        if (m->Libelle == LibelleSignale)
            return CreerPartage<TErreur>(QStringLiteral("libellé signalé"));
        return {};
    }
};

template <class B>
class TNetSalleEssai : public B
{
public:
    ORV_META_CLASSE(TNetSalleEssai, B)
    using B::B;

    void CreerSerialisateurNetArticle(const TypeInfosArticle& AInfos, IPtr<ISerialisateurParametre>& S) override
    {
        S = ConstruireSerialisateurNetArticle(TypeSalleEssai::TypeInfo(), int32_t(sizeof(TypeSalleEssai)), AInfos);
    }
    [[nodiscard]] IPtr<IErreur> DeserialiserNetArticle(const void* N, void* X, TypeNetCommande) override
    {
        IPtr<IErreur> E = ErreurDispositionEssai(this->InfosArticle(), "SALLE");
        if (!E)
            *static_cast<TypeSalleEssai*>(X) = *static_cast<const TypeSalleEssai*>(N);
        return E;
    }
    [[nodiscard]] IPtr<IErreur> SerialiserNetArticle(const void* X, void* N, uint32_t, TypeNetCommande) override
    {
        IPtr<IErreur> E = ErreurDispositionEssai(this->InfosArticle(), "SALLE");
        if (!E)
            *static_cast<TypeSalleEssai*>(N) = *static_cast<const TypeSalleEssai*>(X);
        return E;
    }
};

// A transactional stored table without header, for the tests that read and write no file.
class TNetXiTransSansEntete : public TNetXiTrans
{
public:
    ORV_META_CLASSE(TNetXiTransSansEntete, TNetXiTrans)
    using TNetXiTrans::TNetXiTrans;
    [[nodiscard]] IPtr<IErreur> LireEnteteDonnee(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> EcrireEnteteDonnee(IFormatter*) override { return {}; }
};

template <class T>
Possede<TNetXi> FabriqueNetXiEssai(TNetBase* ANetBase, uint32_t ANoSousRelease, uint32_t ANoRelease,
                                   uint32_t ANoSousVersion, uint32_t ANoVersion, const QString& ANom,
                                   TXiClientServeur_* AXi, TBaseXi* ABaseXi)
{
    return Creer<T>(ANetBase, ANoSousRelease, ANoRelease, ANoSousVersion, ANoVersion, ANom, AXi, ABaseXi);
}

// The parameters file: block A, the check value, block B.
class TNetFichierParametresEssai : public TNetFichierParametres
{
public:
    using TNetFichierParametres::TNetFichierParametres;

    [[nodiscard]] IPtr<IErreur> EcrireParametres(IFormatter* AFormatter) override
    {
        if (TDictionnaireNetParametresBase* d = Dictionnaire()) {
            d->GetParametre(NomParametresEssaiA)->Ecrire(AFormatter);
            if (ErreurEcriture)
                return CreerPartage<TErreur>(QStringLiteral("paramètres non écrits"));
            TNetParametresBase::EcrireCanary(AFormatter);
            d->GetParametre(NomParametresEssaiB)->Ecrire(AFormatter);
        }
        return {};
    }
    [[nodiscard]] IPtr<IErreur> LireParametres(IFormatter* AFormatter) override
    {
        if (TDictionnaireNetParametresBase* d = Dictionnaire()) {
            d->GetParametre(NomParametresEssaiA)->Lire(AFormatter);
            TNetParametresBase::LireCanary(AFormatter);
            d->GetParametre(NomParametresEssaiB)->Lire(AFormatter);
        }
        return {};
    }

    static Possede<TNetFichierParametres> Fabrique(TNetBase* ANetBase, TypeClasseFormatterFichier AClasse)
    {
        return Creer<TNetFichierParametresEssai>(ANetBase, AClasse, QString());
    }

    static inline bool ErreurEcriture = false;

private:
    TDictionnaireNetParametresBase* Dictionnaire() const
    {
        auto* d = dynamic_cast<TNetDonneeParametresBase*>(GetNetBase()->ChercherNetDonnee(QStringLiteral("PARAMBASE")));
        return d ? &d->Dictionnaire() : nullptr;
    }
};

// The version the test bases are written in.
inline TypeVersion VersionEcritureEssai()
{
    TypeVersion v = TypeVersion::FaireVersion(9, 0, 0, 0);
    v.SetNomApplication(QStringLiteral("Orvanel"));
    return v;
}

// The database object of the test base over BaseNet (TNetBaseTrans, TNetBaseMonoFichier...);
// its stored tables derive from TableNet (the tables exist from 1.0.0.0).
template <class BaseNet, class TableNet>
class TNetBaseEssai : public BaseNet
{
public:
    using BaseNet::BaseNet;

    TypeVersion GetVersionEcriture() override { return FVersionEcriture; }
    void DeclarerNetDonneesParametres() override
    {
        auto* baseXi = static_cast<TBaseXiEssaiNet*>(this->BaseXi());
        Possede<TNetDonneeParametresBase> donnee = Creer<TNetDonneeParametresBase>(this);
        donnee->AjouterNetParametresBase(FairePossede<TNetParametresEssaiA>(this, baseXi->ParamA));
        donnee->AjouterNetParametresBase(FairePossede<TNetParametresEssaiB>(this, baseXi->ParamB));
        this->DeclarerNetDonnee(this->GetNetFichier(0)->GetSuffixe(), std::move(donnee));
    }
    void CreerNetDonnees() override
    {
        BaseNet::CreerNetDonnees();
        const QString suffixe = this->GetNetFichier(0)->GetSuffixe();
        this->AjouterNetXi(&FabriqueNetXiEssai<TNetMatiereEssai<TableNet>>, MetaClasseDe<TXiMatiereEssai>(),
                           QStringLiteral("MATIERE"), suffixe, 1, 0, 0, 0);
        this->AjouterNetXi(&FabriqueNetXiEssai<TNetSalleEssai<TableNet>>, MetaClasseDe<TXiSalleEssai>(),
                           QStringLiteral("SALLE"), suffixe, 1, 0, 0, 0);
    }

    TypeVersion FVersionEcriture = VersionEcritureEssai();
};

} // namespace orv::test
