#pragma once
// TSingletonInfosGlobales<T, D>: a process-wide dictionary from type descriptor to an operation
// T, shared by all users. GetInfo answers the registered value; on the first lookup of a type
// it asks D::CalculerInfo (attributes, then default by kind) and keeps the answer, also when it
// is nothing, so the computation runs once per type: the size given with the first lookup of a
// type decides for every later one.

#include "core/serialisation/TypeInfo.h"

#include <QHash>

#include <mutex>

namespace orv {

template <class T, class D>
class TSingletonInfosGlobales
{
public:
    TSingletonInfosGlobales() = delete;

    static T GetInfo(const TTypeInfo* AInfos, int32_t ASize)
    {
        {
            std::lock_guard<std::mutex> verrou(Verrou());
            const auto it = Table().constFind(AInfos);
            if (it != Table().constEnd())
                return it.value();
        }
        const T valeur = D::CalculerInfo(AInfos, ASize);
        std::lock_guard<std::mutex> verrou(Verrou());
        // A concurrent first lookup may have won: its answer stays.
        return Table().insert(AInfos, Table().value(AInfos, valeur)).value();
    }

    // Start-up registrations (they win over attributes and kind defaults).
    static void Enregistrer(const TTypeInfo* AInfos, T AValeur)
    {
        std::lock_guard<std::mutex> verrou(Verrou());
        Table().insert(AInfos, AValeur);
    }

    static bool EstConnu(const TTypeInfo* AInfos)
    {
        std::lock_guard<std::mutex> verrou(Verrou());
        return Table().contains(AInfos);
    }

private:
    // The lock protects the table itself, so that a first lookup from another thread cannot
    // corrupt it; the operations registered are plain functions, safe on any thread.
    static std::mutex& Verrou()
    {
        static std::mutex m;
        return m;
    }
    static QHash<const TTypeInfo*, T>& Table()
    {
        static QHash<const TTypeInfo*, T> t;
        return t;
    }
};

} // namespace orv
