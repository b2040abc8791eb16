#pragma once
// What every translation table does: build its rows and hand one row to a label. The words
// themselves are data (data/lang/words/), read once when the table wakes; a table whose file
// is missing or refused has no rows and sends nothing, so labels keep the text they have.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class TranslationTable : public engine::Component {
    KE_COMPONENT(TranslationTable, engine::Component)

  public:
    void awake() override;

    void save_words(int count);
    // Rebuilds the rows a label may ask for: `count` of them, as far as the table has words
    // (the word binder asks for every word of the list).
    void set__words(int count);
    // Sends row `index` to `receiver` as "translated_text_is"; nothing for a row the table
    // does not hold or a receiver that is gone.
    void what_is_translataion(int index, engine::SceneObject* receiver);

    const std::vector<std::string_view>& texts() const { return Texts; }

  protected:
    // The table's word file under the data root.
    virtual std::string_view wordsFile() const = 0;

  private:
    std::vector<std::string> words_;  // every row, read once
    std::vector<std::string_view> Texts;
};
