/*
 * Gives the network tests the bytes they expect and objects that note what reaches them. The free
 * functions assemble images by hand, to be compared with what a formatter writes into a TTampon or
 * to be read back through one. TOrdreEnregistreur counts its own processing and answers the error
 * it was given, while TInterlocuteurAsynchrone notes the orders handed to it without processing
 * them.
 */
#pragma once
// Test helpers of the network layer: byte images, a recording order and parties.

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/reseau/Interlocuteur.h"
#include "data/reseau/OrdreReseau.h"
#include "platform/rtl/Possede.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <memory>

namespace orv::tests_reseau {

inline QByteArray Octets(std::initializer_list<int> AOctets)
{
    QByteArray r;
    for (int o : AOctets)
        r.append(char(o));
    return r;
}

// Four bytes, lowest first, whatever the machine's own order: 258 (0x102) gives 02 01 00 00. Going
// through uint32_t lets a negative value keep its bit pattern: -1 gives FF FF FF FF.
inline QByteArray Entier(int32_t AValeur)
{
    QByteArray r(4, '\0');
    for (int i = 0; i < 4; ++i)
        r[i] = char((uint32_t(AValeur) >> (8 * i)) & 0xFF);
    return r;
}

// The length counts UTF-8 bytes, not characters: "é" gives 02 00 00 00 C3 A9.
inline QByteArray Chaine(const QString& ATexte)
{
    const QByteArray utf8 = ATexte.toUtf8();
    return Entier(int32_t(utf8.size())) + utf8;
}

// A parameter written whole: marker, name, LibererValeur, IndiceParcours, then the value.
inline QByteArray ParametreEntier(const QString& ANom, QByteArray AValeur)
{
    return Octets({0}) + Chaine(ANom) + Octets({0}) + Entier(0) + AValeur;
}

// A formatter over its own memory stream.
class TTampon
{
public:
    TTampon() : FFormatter(Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &FFlux, false)) {}
    explicit TTampon(const QByteArray& AOctets) : TTampon()
    {
        FFlux.SetDonnees(AOctets);
    }
    TBinaryFormatter* F() const { return FFormatter.get(); }
    QByteArray Octets() const { return FFlux.Donnees(); }
    int64_t Restant() const { return FFlux.TailleRestante(); }

private:
    // Declared before the formatter, which is given its address: it is built first and destroyed
    // last.
    TMemoryStream FFlux;
    Possede<TBinaryFormatter> FFormatter;
};

// A command with two parameters of its own that records its processing.
class TOrdreEnregistreur : public TCommandeReseau
{
public:
    ORV_META_CLASSE(TOrdreEnregistreur, TCommandeReseau)
    explicit TOrdreEnregistreur(TConstructeurVirtuel) : TCommandeReseau(TConstructeurVirtuel{}) {}
    TOrdreEnregistreur() = default;
    explicit TOrdreEnregistreur(TInterlocuteur* AInterlocuteur) : TCommandeReseau(AInterlocuteur) {}

    QList<TInfoProprietePubliee> ProprietesPubliees() const override
    {
        QList<TInfoProprietePubliee> p = TCommandeReseau::ProprietesPubliees();
        // The last number is the index the accessors below pass, 1 for Valeur and 2 for Libelle;
        // they must change together.
        p.append({QStringLiteral("Valeur"), QStringLiteral("Integer"), TTypeKind::tkInteger, 1});
        p.append({QStringLiteral("Libelle"), QStringLiteral("string"), TTypeKind::tkUString, 2});
        return p;
    }
    void Traiter(IPtr<IResultat>& AResultat) override
    {
        ++FNombreTraitements;
        FReponseAttenduePendantTraitement = ReponseAttendue();
        // An empty FErreur answers a null result, any other text an error that carries it.
        AResultat = FErreur.isEmpty() ? IPtr<IResultat>() : IPtr<IResultat>(CreerPartage<TErreur>(FErreur));
    }

    int32_t Valeur() const { return GetValeurParametreInteger(1); }
    void SetValeur(int32_t V) { SetValeurParametreInteger(1, V); }
    QString Libelle() const { return GetValeurParametreString(2); }
    void SetLibelle(const QString& V) { SetValeurParametreString(2, V); }

    QString FErreur;
    int32_t FNombreTraitements = 0;
    bool FReponseAttenduePendantTraitement = false;
};

// A party that takes asynchronous orders and keeps what it received.
class TInterlocuteurAsynchrone : public TInterlocuteur, public virtual IComportementAsynchrone
{
public:
    TInterlocuteurAsynchrone() : TInterlocuteur(TComportementAsynchrone::Classe()) {}
    ORV_INTERFACES(TInterlocuteur, IComportementAsynchrone)

    void TraiterAsynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales, IPtr<IResultat>& AResultat) override
    {
        FRecus.append(AOrdre);
        FAutorisations.append(AAutorisationsSpeciales);
        // Each call adds one entry to each of the three lists, so the same rank describes the same
        // order in all of them. A batch of three commands adds 3.
        if (auto* lot = dynamic_cast<TCommandeReseauComposee*>(AOrdre))
            FTailles.append(lot->NombreSousCommandes());
        else
            FTailles.append(-1); // a command sent alone
        AResultat = nullptr;
    }

    // Plain pointers: a test may follow them only while the orders themselves are still alive.
    QList<TOrdreReseau*> FRecus;
    QList<int32_t> FAutorisations;
    QList<int32_t> FTailles;
};

} // namespace orv::tests_reseau
