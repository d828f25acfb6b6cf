def pictures(): return {}
def animations(): return {}
