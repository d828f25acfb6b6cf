#pragma once

#include "game/data/PrototypeData.h"

#include <string>
#include <type_traits>

// The common part of every table record: made from a row by its field table (Self::fields(),
// one entry per column), with nothing else to write per record.
template <typename Self>
class PrototypeRecord : public PrototypeData {
public:
    static engine::RefPtr<Self> createData(const engine::VariantMap& rowValues) {
        return createData(cellsOfRow(rowValues, Self::fields()));
    }
    // Records are made on the loading thread, where the autorelease pool (main thread only)
    // must not be touched: the factory's reference goes straight to the caller.
    static engine::RefPtr<Self> createData(const RecordCells& cells) {
        Self* record = new Self;
        readRecordFields(*record, Self::fields(), cells);
        return engine::RefPtr<Self>::adopt(record);
    }

    void logDescription() override {}

    // Every column and its value, "column=value;" in field order, for tools and tests.
    static std::string describe(const PrototypeData& record) {
        const Self& self = static_cast<const Self&>(record);
        std::string text;
        for (const auto& field : Self::fields()) {
            text += field.column;
            text += '=';
            std::visit(
                [&](auto member) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(self.*member)>,
                                                 std::string>) {
                        text += self.*member;
                    } else {
                        text += std::to_string(self.*member);
                    }
                },
                field.member);
            text += ';';
        }
        return text;
    }

protected:
    PrototypeRecord() = default;
};
